#pragma once

#include "host/scene/Component.h"
#include "host/scene/RectTransform.h"

namespace Quorvane {

/// A node of the scene: a rectangle that owns components and child objects. Keep one by Ref, never by pointer.
class SceneObject : public RectTransform, public Tracked {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name WRITE SetName)
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)
    Q_PROPERTY(bool active READ IsActiveSelf WRITE SetActive)

public:
    /// For templates, whose objects do nothing until SetParent puts them into the scene. Code uses Create.
    SceneObject() = default;
    ~SceneObject() override;

    /// Without a parent, at the top level of the scene.
    static SceneObject* Create(const QString& name, SceneObject* parent = nullptr);

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    const QString& Tag() const { return _tag; }
    void SetTag(const QString& tag) { _tag = tag; }
    QString ToString() const { return Name(); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top level.
    SceneObject* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Becomes the last child; null moves it to the top level.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
    /// Back to front. Copy the list before doing anything that changes it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    /// An index out of range means the first or the last place.
    void SetSiblingIndex(int index);
    /// Tells this object's components that its children have changed, in a way that they cannot see themselves.
    void NotifyChildrenChanged() { Notify(&Component::OnChildrenChanged); }
    /// The first descendant of that name, depth first.
    SceneObject* Find(const QString& name) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    const std::vector<Component*>& Components() const { return _components; }

    /// In all of these, T is a component class or an interface.
    template <class T>
    T* GetComponent() const
    {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAddComponent()
    {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> all;
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        }
        return all;
    }

    /// Of this object and its descendants, depth first. Descendants that are switched off count only if asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> all;
        ForEachComponent(includeInactive, [&all](Component* component) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        const auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Of this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// At the end of the frame, so that a click handler may close its own screen.
    void Destroy();
    /// The callbacks run now and references turn null. The memory stays until the end of the frame.
    void DestroyImmediately();
    /// Whether Destroy was called on this object itself.
    bool IsDoomed() const { return _doomed; }

    /// Heeded for objects at the top level.
    bool SurvivesSceneLoads() const { return _survives; }
    void SetSurvivesSceneLoads(bool survives) { _survives = survives; }

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Component;
    friend class Scene;

    Rect ParentRect() const override;
    void OnResized() override;

    void Attach(Component* component);
    void ForEachComponent(bool includeInactive, const std::function<void(Component*)>& visit) const;
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    void DestroyBranch();
    void Notify(void (Component::*callback)());

    QString _tag;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    bool _survives = false;
    bool _doomed = false;
    bool _dying = false;
};

}
