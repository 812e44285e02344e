#include "ui/kit/input/KeyboardButtonTrigger.h"

#include "host/frames/FrameLoop.h"
#include "host/input/Dispatch.h"
#include "host/input/EventSystem.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Layout.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

bool IsForegroundBlocked()
{
    const LayoutLayer* layer = LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout);
    return layer && layer->IsInputBlocked();
}

/// One press of the back key must not close a popup and the page beneath it too.
bool IsBeneathAnotherLayout(const SceneObject& object)
{
    const auto hits = EventSystem::RaycastAll(object.LocalToWorld(object.LocalRect().Center()));
    const auto inOwnLayout = [own = object.GetComponentInParent<Layout>()](
                                 const SceneObject* hit) { return hit->GetComponentInParent<Layout>() == own; };
    return std::ranges::any_of(hits, inOwnLayout) && !inOwnLayout(hits.front());
}

}

bool KeyboardPress::Fires() const
{
    if (_action == KeyAction::Up)
        return Keyboard::WentUp(_key);
    return Keyboard::WentDown(_key) || (_action == KeyAction::Both && Keyboard::IsHeld(_key));
}

void KeyboardButtonTrigger::OnUpdate()
{
    // A page with both a back and a close button must obey only one of them.
    static long frameOfLastClick = -1;
    if (frameOfLastClick == FrameLoop::FrameCount() || std::ranges::none_of(_keyboardActions, &KeyboardPress::Fires))
        return;
    const Selectable* button = Button();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable() || IsForegroundBlocked()
        || IsBeneathAnotherLayout(*button->Object()))
        return;
    frameOfLastClick = FrameLoop::FrameCount();
    Dispatch::Send(button->Object(), EventTriggerType::PointerClick);
}

}
