#include "ui/kit/widgets/GreyButton.h"

#include "app/events/UiEvents.h"
#include "app/localization/Loca.h"
#include "foundation/events/EventManager.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro::GreyButton {

void SayWhatIsMissing(const ContentDataPtr& button, Owner owner, std::function<LocalizedString()> missing)
{
    button->AddCustomEvent(
        std::move(owner),
        [button = button.get(), missing = std::move(missing)] {
            Broadcast(button, UiEvents::SmallNotificationRequested,
                SmallNotificationArgs(
                    missing().ToString(), Emoji::Info, LayoutConstants::Timings::DefaultSmallNotificationDuration));
        },
        EventTriggerType::RefusedClick);
}

void SayWhatIsMissing(const ContentDataPtr& button, Owner owner, const QString& textKey)
{
    SayWhatIsMissing(button, std::move(owner), [textKey] { return Loca::Get(textKey); });
}

}
