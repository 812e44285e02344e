/*
 * Keeps the tree links, the activity state and the lifetime of scene objects. The links change in
 * itemChange, whoever sets the parent item; SetParent then refreshes activity and notifies
 * components. Activity is first written for a whole branch and only then announced through
 * Component::Refresh. Destruction disables a branch, runs its callbacks, detaches it and leaves
 * the deletion to the end of the frame.
 */
#include "host/scene/SceneObject.h"

#include "host/app/Screen.h"
#include "host/core/Exception.h"
#include "host/scene/Scene.h"

#include <algorithm>

namespace Quorvane {

// By the time QQuickItem's destructor detaches the child items, _children is gone and itemChange
// of this class no longer runs for this object. So both directions of the links are cut here;
// otherwise a child's itemChange would erase from a dead list.
SceneObject::~SceneObject()
{
    if (_parent)
        std::erase(_parent->_children, this);
    for (SceneObject* child : _children)
        child->_parent = nullptr;
}

SceneObject* SceneObject::Create(const QString& name, SceneObject* parent)
{
    auto* object = new SceneObject;
    object->SetName(name);
    object->SetParent(parent);
    return object;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    setVisible(active);
    RefreshActivity();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement)
{
    if (!parent)
        parent = &Scene::Root();
    if (parent == _parent || _dying)
        return;
    if (parent == this || isAncestorOf(parent))
        throw ArgumentException("'" + Name() + "' cannot become its own descendant.");

    const Vector2 position = keepWorldPlacement ? WorldPosition() : Vector2();
    const Vector2 size = Size();
    SceneObject* oldParent = _parent;
    setParent(parent);
    setParentItem(parent);
    if (keepWorldPlacement) {
        // A stretched object 200 wide that moves into a parent 300 wide has grown to 300; adding
        // 200 - 300 to its delta brings it back to 200.
        SetSizeDelta(SizeDelta() + size - Size());
        SetWorldPosition(position);
    }

    // Collected before the refresh, so that only components that were active before the move hear
    // of the new parent, not those that the move itself activates.
    const auto running = _activeInHierarchy ? GetComponentsInChildren<Component>() : std::vector<Component*>();
    RefreshActivity();
    for (Component* component : running)
        component->Notify(&Component::OnParentChanged);
    if (oldParent)
        oldParent->Notify(&Component::OnChildrenChanged);
    parent->Notify(&Component::OnChildrenChanged);
    // A callback may move an object into a parent that is being destroyed, whose list of children
    // may already have been copied, so the newcomer is destroyed here.
    if (parent->_dying)
        DestroyImmediately();
}

int SceneObject::SiblingIndex() const
{
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const int oldIndex = SiblingIndex();
    if (index == oldIndex)
        return;
    // Keeps Qt's stacking in step with the list, and needs the neighbour from before the list
    // changes. Moving A to 2 in A B C D stacks it after C and gives B C A D.
    index < oldIndex ? stackBefore(siblings[index]) : stackAfter(siblings[index]);
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    _parent->Notify(&Component::OnChildrenChanged);
}

SceneObject* SceneObject::Find(const QString& name) const
{
    // A child's whole branch is searched before its next sibling, and inactive objects are found
    // too, unlike in Scene::Find.
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->Name() == name ? child : child->Find(name))
            return found;
    }
    return nullptr;
}

void SceneObject::Destroy()
{
    if (!std::exchange(_doomed, true))
        Scene::AtEndOfFrame(Bind(this, [this] { DestroyImmediately(); }));
}

void SceneObject::DestroyImmediately()
{
    if (_dying)
        return;
    // All of the branch is disabled before any of it is destroyed.
    _dying = true;
    RefreshActivity();
    DestroyBranch();

    // Saved because detaching the item sets _parent to null through itemChange. The old parent is
    // notified last, when its list no longer holds this object.
    SceneObject* oldParent = _parent;
    setParentItem(nullptr);
    Scene::DeleteAtEndOfFrame(this);
    if (oldParent)
        oldParent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::componentComplete()
{
    RectTransform::componentComplete();
    for (QObject* child : children()) {
        // Attaches components declared in a template. Those that already have an object came
        // through AddComponent and must not be listed twice.
        if (auto* component = qobject_cast<Component*>(child); component && !component->_object)
            Attach(component);
    }
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    // Both templates and SetParent come through here.
    if (change == ItemParentHasChanged) {
        if (_parent)
            std::erase(_parent->_children, this);
        // A parent item that is no SceneObject gives null, and ParentRect then falls back to the
        // screen.
        _parent = qobject_cast<SceneObject*>(data.item);
        if (_parent) {
            _parent->_children.push_back(this);
            Place();
        }
    }
    RectTransform::itemChange(change, data);
}

Rect SceneObject::ParentRect() const
{
    return _parent ? _parent->LocalRect() : Rect{{}, Screen::Size()};
}

void SceneObject::OnResized()
{
    // Counts by index because callbacks further down may change the list. The children are placed
    // before this object's own components hear of the new size.
    for (size_t index = 0; index < _children.size(); ++index)
        _children[index]->Place();
    Notify(&Component::OnRectChanged);
}

void SceneObject::Attach(Component* component)
{
    component->setParent(this);
    component->_object = this;
    _components.push_back(component);
    _dying ? component->DestroyImmediately() : component->Refresh();
}

void SceneObject::ForEachComponent(bool includeInactive, const std::function<void(Component*)>& visit) const
{
    // The object's own components are visited even if it is switched off; the filter applies to
    // descendants only.
    std::ranges::for_each(_components, std::cref(visit));
    for (const SceneObject* child : _children) {
        if (includeInactive || child->_activeSelf)
            child->ForEachComponent(includeInactive, visit);
    }
}

void SceneObject::RefreshActivity()
{
    // The whole branch changes state before any callback runs, so each of them sees the final state.
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected)
{
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : _isSceneRoot);
    // A descendant's state depends on this value and its own flags, so if it stays the same, the
    // branch below needs no visit.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children)
        child->CollectActivityChanges(affected);
}

void SceneObject::DestroyBranch()
{
    _dying = true;
    for (const auto snapshot = _components; Component * component : snapshot)
        component->DestroyImmediately();
    for (const auto snapshot = _children; SceneObject * child : snapshot) {
        // Skips a child that a callback has meanwhile moved elsewhere or destroyed.
        if (child->_parent == this)
            child->DestroyBranch();
    }
    EndLife();
}

void SceneObject::Notify(void (Component::*callback)())
{
    // Checked at each step, since a callback may add components or switch the object off, which
    // ends the round.
    for (size_t index = 0; _activeInHierarchy && index < _components.size(); ++index)
        _components[index]->Notify(callback);
}

}
