/*
 * Sends a button a pointer click in any frame in which one of its key presses fires; several
 * firing together still give one click.
 */
#include "ui/kit/input/KeyboardButtonTrigger.h"

#include "host/input/Dispatch.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

bool IsForegroundBlocked()
{
    const LayoutLayer* layer = LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout);
    // A missing foreground layer counts as not blocked.
    return layer && layer->IsInputBlocked();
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
    if (std::ranges::none_of(_keyboardActions, &KeyboardPress::Fires))
        return;
    const Selectable* button = Button();
    // A blocked foreground layer holds the shortcut back wherever the button lies.
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable() || IsForegroundBlocked())
        return;
    Dispatch::Send(button->Object(), EventTriggerType::PointerClick);
}

}
