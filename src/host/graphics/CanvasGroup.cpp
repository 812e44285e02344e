/*
 * Fades a branch of the scene and answers whether the groups above an object let it be used.
 * Opacity is pushed to the object when it changes, while the flags are looked up by walking the
 * parents at each question; only interactability also announces its changes.
 */
#include "host/graphics/CanvasGroup.h"

#include "host/values/Mathf.h"

namespace Quorvane {

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = Mathf::Clamp01(alpha);
    if (IsActiveAndEnabled())
        Object()->setOpacity(_alpha);
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable && IsActiveAndEnabled())
        InteractionChanged()(Object());
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object)
{
    return AllAgree(object, &CanvasGroup::_interactable);
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object)
{
    return AllAgree(object, &CanvasGroup::_blocksRaycasts);
}

Signal<SceneObject*>& CanvasGroup::InteractionChanged()
{
    static Signal<SceneObject*> signal;
    return signal;
}

void CanvasGroup::TakeEffect(float alpha)
{
    Object()->setOpacity(alpha);
    // An interactable group does not alter the answer for its branch, so its coming or going needs
    // no signal.
    if (!_interactable)
        InteractionChanged()(Object());
}

bool CanvasGroup::AllAgree(const SceneObject* object, bool CanvasGroup::*flag)
{
    for (; object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        // A disabled group has no say, and neither has an object without a group.
        if (group && group->IsEnabled() && !(group->*flag))
            return false;
    }
    return true;
}

}
