#include "host/layout/LayoutRebuilder.h"

#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"
#include "host/layout/ILayoutController.h"
#include "host/layout/ILayoutElement.h"
#include "host/scene/SceneObject.h"

#include <unordered_set>

namespace Quorvane::LayoutRebuilder {
namespace {

/// Layouts that keep changing each other go on in the next frame, so that they cannot hang the app.
constexpr int MaxRounds = 16;

std::vector<Ref<SceneObject>> marked;
bool flushing = false;

/// By index, since a visit may add or destroy components.
template <class T>
void ForEachEnabled(const SceneObject& object, auto visit)
{
    for (size_t index = 0; index < object.Components().size(); ++index) {
        Component* component = object.Components()[index];
        if (T* found = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr)
            visit(*found);
    }
}

bool IsGroup(const SceneObject& object)
{
    bool found = false;
    ForEachEnabled<ILayoutController>(object, [&found](auto& controller) { found |= controller.ControlsChildren(); });
    return found;
}

void Arrange(SceneObject& object, int axis)
{
    // An object gets its own size before its children are placed in it.
    bool isGroup = false;
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) {
        if (controller.ControlsChildren())
            isGroup = true;
        else
            controller.SetLayout(axis);
    });
    if (!isGroup)
        return;
    ForEachEnabled<ILayoutController>(object, [axis](ILayoutController& controller) {
        if (controller.ControlsChildren())
            controller.SetLayout(axis);
    });
    for (size_t index = 0; index < object.Children().size(); ++index)
        Arrange(*object.Children()[index], axis);
}

using SizeTable = std::vector<std::pair<const SceneObject*, Vector2>>;

/// Of the object and of everything that is laid out with it.
void CollectSizes(const SceneObject& object, SizeTable& sizes)
{
    sizes.emplace_back(&object, object.Size());
    if (IsGroup(object)) {
        for (const SceneObject* child : object.Children())
            CollectSizes(*child, sizes);
    }
}

void Rebuild(SceneObject& root)
{
    bool isControlled = false;
    ForEachEnabled<ILayoutController>(root, [&isControlled](auto&) { isControlled = true; });
    if (!isControlled)
        return;

    SizeTable before, after;
    CollectSizes(root, before);
    const auto earlierMarks = std::ssize(marked);
    for (int axis = 0; axis < 2; ++axis) {
        Measure(&root, axis);
        Arrange(root, axis);
    }
    if (std::ssize(marked) == earlierMarks)
        return;

    // A group and a fitter that disagree about a child mark each other in every round, though nothing moves.
    CollectSizes(root, after);
    if (before == after) {
        const auto isSettled = [&after](const SceneObject* object) {
            return std::ranges::find(after, object, &SizeTable::value_type::first) != after.end();
        };
        marked.erase(std::remove_if(marked.begin() + earlierMarks, marked.end(), isSettled), marked.end());
    }
}

int Depth(const SceneObject* object)
{
    return object ? 1 + Depth(object->Parent()) : 0;
}

/// The outermost group around each marked object, or else that object; outer ones first.
std::vector<Ref<SceneObject>> TakeRoots()
{
    std::vector<Ref<SceneObject>> roots;
    std::unordered_set<SceneObject*> seen;
    for (SceneObject* object : std::exchange(marked, {})) {
        for (; object && seen.insert(object).second; object = object->Parent()) {
            if (!object->Parent() || !IsGroup(*object->Parent())) {
                roots.emplace_back(object);
                break;
            }
        }
    }
    std::ranges::stable_sort(roots, {}, &Depth);
    return roots;
}

}

void MarkForRebuild(SceneObject* object)
{
    [[maybe_unused]] static const auto connection = FrameLoop::LayoutRequested().Connect(Owner::Forever(), &Flush);
    if (object && object->IsActiveInHierarchy() && (marked.empty() || marked.back() != object))
        marked.emplace_back(object);
}

void ForceRebuild(SceneObject* object)
{
    if (object && flushing)
        return Rebuild(*object);
    MarkForRebuild(object);
    Flush();
}

void Flush()
{
    if (marked.empty() || std::exchange(flushing, true))
        return;
    for (int round = 0; round < MaxRounds && !marked.empty(); ++round) {
        for (SceneObject* root : TakeRoots()) {
            if (root)
                Guarded([root] { Rebuild(*root); });
        }
    }
    flushing = false;
}

void Measure(SceneObject* object, int axis)
{
    if (IsGroup(*object)) {
        for (SceneObject* child : object->Children())
            Measure(child, axis);
    }
    ForEachEnabled<ILayoutElement>(*object, [axis](ILayoutElement& element) { element.CalculateLayoutInput(axis); });
}

}
