/*
 * Loads the notification settings from the backend, copies them into the user's local settings and
 * shows them on a page with a switch and a row for the hours. Replies to reading and to saving
 * both go through Store, so the local copy follows what the backend last answered. The switch
 * saves at once, while the hours are asked for by a routine that outlives the page and finds the
 * outcome in the local settings. After the questions, or after a switch that could not be saved,
 * the page is loaded again instead of being patched.
 */
#include "screens/home/account/NotificationSettingsLayout.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "host/controls/Toggle.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/onboarding/SettingsAndOnboarding.h"
#include "screens/home/PageState.h"
#include "screens/home/account/AccountSettingsObserver.h"

#include <QTimeZone>

namespace Quorvane::Veltaro {
namespace {

using namespace Api;

constexpr auto& Foreground = Globals::Tags::LayoutParent.ForegroundLayout;
constexpr auto& Switch = Globals::Contents::SettingsSwitch;

// Replies are bound to the session and not to the page, so a late one is still stored after the
// page has gone.
Owner Session()
{
    return AuthenticationObserver::Instance().Session();
}

/// Absent unless both times can be read.
std::optional<std::pair<TimeSpan, TimeSpan>> TimesOf(const std::optional<DaySpan>& hours)
{
    if (!hours)
        return std::nullopt;
    const auto from = TimeSpan::TryParse(hours->From().value_or(""));
    const auto to = TimeSpan::TryParse(hours->To().value_or(""));
    return from && to ? std::optional(std::pair(*from, *to)) : std::nullopt;
}

QString RangeText(const std::optional<DaySpan>& hours)
{
    const auto text = [](TimeSpan time) {
        // Only hours and minutes enter the time of day, each without its sign: 21:30:45 is shown
        // as 21:30.
        const TimeSpan timeOfDay(std::abs(time.Hours()), std::abs(time.Minutes()), 0);
        return Loca::Culture().Format(DateTime() + timeOfDay, "t");
    };
    const auto times = TimesOf(hours);
    return times ? Format("{0} - {1}", text(times->first), text(times->second)) : QString();
}

// A missing flag counts as off. Hours that cannot be read leave the stored times as they were.
void Store(const NotificationSettingsResponse& settings)
{
    Settings::User().SetNotificationsEnabled(settings.NotificationsEnabled().value_or(false));
    if (const auto times = TimesOf(settings.ActiveHours())) {
        Settings::User().SetNotificationsEarlyTime(times->first);
        Settings::User().SetNotificationsLateTime(times->second);
    }
}

void Send(bool isEnabled, const std::optional<DaySpan>& activeHours, const Action& onSaved, const Action& onFailed)
{
    // An answer without a body still counts as saved. It stores nothing, but `onSaved` runs.
    const auto saved = [onSaved](const std::optional<NotificationSettingsResponse>& reply) {
        if (reply)
            Store(*reply);
        if (onSaved)
            onSaved();
    };
    // The hours are bare times of day, so the device's time zone goes along with each change.
    Swagger::SubjectsApi().ApiV1SubjectsCurrentNotificationsPutAsync(
        ChangeNotificationSettingsRequest(isEnabled, activeHours, QString::fromLatin1(QTimeZone::systemTimeZoneId())),
        Bind(Session(), saved), Bind(Session(), onFailed));
}

// Takes the flag by value, because the page that started the routine may be gone when the
// questions end.
Routine QuestionProcessRoutine(bool isEnabled)
{
    const auto hours = [] {
        return DaySpan(Settings::User().NotificationsEarlyTime(), Settings::User().NotificationsLateTime());
    };
    // The questions return no result here. Comparing the stored hours before and after them tells
    // whether there is something to send.
    const DaySpan before = hours();
    LayoutLayer* layer = LayoutManager::GetLayer(Foreground);
    // The history loses an entry on either side of the questions, since the settings page is shown
    // anew at the end and not returned to.
    layer->PopNavigationHistory();
    const auto questions = SettingsAndOnboarding::ShowNotificationTimeRangeQuestions();
    co_await questions;
    layer->PopNavigationHistory();

    // An answered question has no way back of its own.
    const Action showAnew = [] {
        NotificationSettingsLayout::LoadAndShow([] { LayoutManager::NavigateBack(Foreground); });
    };
    // Back on the first question, or on the second after the same time, changes nothing.
    if (hours() == before)
        showAnew();
    else
        Send(isEnabled, hours(), showAnew, showAnew);
}

}

NotificationSettingsLayout::NotificationSettingsLayout(const NotificationSettingsResponse& settings)
    : AccountPageLayout("account_notifications_title")
    , _isEnabled(settings.NotificationsEnabled().value_or(false))
    , _activeHours(settings.ActiveHours())
{
    AddSpace();
    const ContentDataPtr toggle = AddLocalized(MainContainer(), Switch, "account_settings_notifications_enabled");
    toggle->SetValueOverride(Switch.Value.CurrentValue, _isEnabled);
    // The Toggle can be found only once the content has its object. The raw pointer keeps the
    // content from holding itself through its own handler.
    toggle->OnLinkedObjectCreated(this, [this, toggle = toggle.get()] {
        toggle->FindComponent<Toggle>()->OnValueChanged().Connect(
            this, std::bind_front(&NotificationSettingsLayout::OnSwitched, this));
    });
    // The observer runs the routine, as this page does not last through the questions. The flag is
    // read on the tap, so it includes a switch made since the page opened.
    const ContentDataPtr times = AddSettingsRow("account_settings_notifications_times",
        [this] { AccountSettingsObserver::Instance().StartRoutine(QuestionProcessRoutine(_isEnabled)); });
    ShowValue(times, RangeText(_activeHours));
}

void NotificationSettingsLayout::LoadAndShow(const Action& onFailed)
{
    // Serves as both the success and the failure callback: the default argument lets it be called
    // with nothing, which is then treated as a failure.
    const auto answered = Bind(Session(), [onFailed](const std::optional<NotificationSettingsResponse>& reply = {}) {
        if (reply) {
            Store(*reply);
            ShowScreen<NotificationSettingsLayout>(*reply);
        } else if (onFailed) {
            onFailed();
        }
    });
    Swagger::SubjectsApi().ApiV1SubjectsCurrentNotificationsGetAsync(answered, answered);
}

void NotificationSettingsLayout::OnSwitched(bool isEnabled)
{
    // Set before the backend has answered, so that a tap on the hours meanwhile sends the new
    // state.
    _isEnabled = isEnabled;
    // The switch shows what was not saved, so this page gives way to a fresh one, or else to the menu.
    Send(_isEnabled, _activeHours, {}, Bind(this, [this] {
        // A failure can arrive after the participant has moved on. Without this check another
        // page's history entry would be removed.
        if (!PageState::IsCurrent(this))
            return;
        LayoutManager::GetLayer(Foreground)->PopNavigationHistory();
        LoadAndShow(Bind(this, [this] { NavigateBack(); }));
    }));
}

}
