#pragma once

#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldLayout {

/// A data copy of a template. It outlives its scene objects, and drives the newest through the component T.
template <class T>
class IStructureData : public Tracked {
public:
    const QString& Id() const { return _id; }
    /// The QML file of the template. Empty for the named parts of a layout, which come with their layout.
    const QString& Asset() const { return _asset; }

    /// While there is none in the scene, the template's own, which is never active.
    T* LinkedObject() const { return _linkedObject ? _linkedObject : _linkedPrefab; }
    T* LinkedPrefab() const { return _linkedPrefab; }
    /// The object in the scene, or null.
    SceneObject* Object() const { return _object; }

    /// The first component of that kind in the scene object or below it. Null while there is no scene object.
    template <class Kind>
    Kind* FindComponent() const
    {
        return _object ? _object->GetComponentInChildren<Kind>(true) : nullptr;
    }

    /// Calls the handler each time a scene object has been made for this data, and at once if there is one.
    void OnLinkedObjectCreated(const Owner& owner, std::function<void(T&)> handler)
    {
        if (handler && _linkedObject)
            handler(*_linkedObject);
        _linkedObjectCreated.Connect(owner, std::move(handler));
    }
    void OnLinkedObjectCreated(const Owner& owner, Action handler)
    {
        if (handler)
            OnLinkedObjectCreated(owner, [handler = std::move(handler)](T&) { handler(); });
    }
    void RemoveLinkedObjectCreatedHandlers(const Owner& owner) { _linkedObjectCreated.Disconnect(owner); }

    /// For the factory: makes this the data of a template.
    void SetTemplate(const QString& id, const QString& asset, T& prefab)
    {
        _id = id;
        _asset = asset;
        _linkedPrefab = &prefab;
    }

protected:
    IStructureData() = default;
    ~IStructureData() = default;

    void CopyTemplate(const IStructureData& source, const QString& id)
    {
        _id = id;
        _asset = source._asset;
        _linkedPrefab = source._linkedPrefab;
    }

    void Link(T* component)
    {
        _linkedObject = component;
        _object = component ? component->Object() : nullptr;
    }

    void RaiseLinkedObjectCreated(T& component) const { _linkedObjectCreated(component); }

private:
    QString _id;
    QString _asset;
    Ref<T> _linkedObject;
    Ref<T> _linkedPrefab;
    Ref<SceneObject> _object;
    Signal<T&> _linkedObjectCreated;
};

}
