/*
 * Answers a refused click on a button with a small notification. The overloads differ in how they
 * reach the button's event, and the one with a text key wraps it in a function and uses the first.
 */
#include "ui/kit/widgets/GreyButton.h"

#include "app/events/UiEvents.h"
#include "app/localization/Loca.h"
#include "foundation/events/EventManager.h"
#include "host/input/EventTrigger.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro::GreyButton {
namespace {

void Say(const Sender& sender, const LocalizedString& missing)
{
    Broadcast(sender, UiEvents::SmallNotificationRequested,
        SmallNotificationArgs(
            missing.ToString(), Emoji::Info, LayoutConstants::Timings::DefaultSmallNotificationDuration));
}

}

void SayWhatIsMissing(const ContentDataPtr& button, Owner owner, std::function<LocalizedString()> missing)
{
    // The event is kept by the button itself, so it captures a plain pointer; a shared one would
    // let the button keep itself alive.
    button->AddCustomEvent(
        std::move(owner), [button = button.get(), missing = std::move(missing)] { Say(button, missing()); },
        EventTriggerType::RefusedClick);
}

void SayWhatIsMissing(SceneObject& button, Owner owner, std::function<LocalizedString()> missing)
{
    button.GetOrAddComponent<EventTrigger>()
        ->On(EventTriggerType::RefusedClick)
        .Connect(
            std::move(owner), [&button, missing = std::move(missing)](PointerEventData&) { Say(&button, missing()); });
}

void SayWhatIsMissing(const ContentDataPtr& button, Owner owner, const QString& textKey)
{
    // The key is translated at the tap, not now, so the words follow a later change of language.
    SayWhatIsMissing(button, std::move(owner), [textKey] { return Loca::Get(textKey); });
}

}
