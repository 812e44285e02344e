/*
 * Puts up the pages of the onboarding and the two questions for notification hours, and turns each
 * into a step that a coroutine can await. A step function returns at once with a shared object; a
 * callback of the page, popup, timer or request finishes that object later, and the waiting
 * routine then goes on. The name question takes the longest path: the answer goes to the backend,
 * the nickname is stored on success, and then the step is finished. The finish panel reads that
 * nickname, so it has to be built after the name question is through.
 */
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "host/fields/InputField.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "screens/exercise/information/InformationPanelLayout.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "screens/flow/onboarding/SettingsAndOnboarding.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/input/KeysOnHold.h"
#include "ui/kit/overlays/TutorialOverlayLayout.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro::SettingsAndOnboarding {
namespace {

constexpr auto& Foreground = Globals::Tags::LayoutParent.ForegroundLayout;
constexpr double InBetweenSeconds = 2;
// The shade waits one second and then takes another to darken, so the popup with the tip comes
// about two seconds after the page.
constexpr double TutorialDelaySeconds = 1;
constexpr float TutorialFadeSeconds = 1;
constexpr float TutorialAlpha = 0.5f;

QString Translated(const QString& key)
{
    return Loca::Get(key).ToString();
}

// Takes two localization keys. The callback holds the step by shared pointer, so the step outlives
// this call even if the caller keeps no copy of it.
Step ShowPanel(const QString& headerKey, const QString& textKey)
{
    const auto step = std::make_shared<YieldInstructionDummy>();
    const auto panel = std::make_shared<InformationPanelLayout>();
    panel->ShowStep(InformationStep(Translated(headerKey), Translated(textKey), {}), [step] { step->Finish(); });
    panel->Create();
    return step;
}

// The close button gets the same step that an answer finishes. Whoever awaits it goes on in both
// cases and cannot tell from the step whether the question was answered or skipped.
std::shared_ptr<QuestionLayout> ShowSkippableQuestion(const Step& step)
{
    auto page = ShowScreen<QuestionLayout>();
    ShowCloseButton(page->CloseButton(), step);
    return page;
}

/// Darkens all but the page's close button, and then says what that is for.
void DarkenAllButCloseButton(Component* host, const QuestionLayout& page)
{
    const auto overlay = ShowScreen<TutorialOverlayLayout>();
    // The lambda captures a plain pointer, so it does not itself own the overlay that it closes.
    // The same action serves the page's close event and the popup's button.
    const Action close = Bind(overlay, [overlay = overlay.get()] { overlay->Close(); });
    // It takes all taps, so it must not outlast a page that a logout replaces.
    page.Layout()->CloseEventHandler().Connect(overlay, [close](LayoutData&) { close(); });

    // The button's centre is worked out anew at each call of the animation, through world
    // coordinates into those of the overlay, so the focus follows a layout that still moves. While
    // either object is missing, the focus is left alone and the alpha alone is set.
    const auto fade = Bind(overlay, [overlay = overlay.get(), button = page.CloseButton()](float alpha) {
        const SceneObject* screen = overlay->Layout()->Object();
        if (const SceneObject* target = button->Object(); screen && target)
            overlay->SetFocus(WorldToLocalPoint(*screen, target->LocalToWorld(target->LocalRect().Center())));
        overlay->SetAlpha(alpha);
    });
    const auto explain = Bind(overlay, [close] {
        // A phone's keyboard would lie over the popup. Afterwards the participant goes on typing where they were, with
        // what they typed meanwhile.
        InputField* typing = InputField::BeingTyped();
        // Taken before the popup is created, while the field is still the one being typed in. It
        // is null when nobody types, and then there is nothing to release afterwards.
        const auto held = typing ? std::make_shared<KeysOnHold>(*typing) : nullptr;
        SystemPopupLayout::CreateWithOkButton("tutorial_question_skip_title", "tutorial_question_skip_text",
            Emoji::Info,
            [close, held] {
                close();
                if (held)
                    held->Release();
            })
            ->HideBackground();
    });
    // The alpha goes from 0 to 0.5 within one second, and the popup follows when that is done.
    AnimateFloat(host, 0, TutorialAlpha, TutorialFadeSeconds, fade, 0, explain);
}

/// Until the shade begins to darken it, the page takes taps as any other, so that the participant may begin to type
/// at once: a shade that cannot be seen would swallow their taps without a word. Whoever has found the close button
/// by then needs no tip on it.
void ShowSkipTutorial(Component* host, const QuestionLayout& page)
{
    // Shared, because the button's event and the delayed check both run after this function has
    // returned, and the one must see what the other wrote.
    const auto found = std::make_shared<bool>(false);
    page.CloseButton()->AddCustomEvent(&page, [found] { *found = true; });
    WaitAndDo(host, WaitForSeconds(TutorialDelaySeconds), Bind(&page, [host, screen = &page, found] {
        if (!*found && !screen->Layout()->IsClosed())
            DarkenAllButCloseButton(host, *screen);
    }));
}

void SendName(const Owner& page, const QString& name, const Step& step)
{
    // The request wants the address along with the name. An empty one is passed as no value
    // instead of an empty string.
    const QString& email = Settings::NonPersistent().Email();
    Api::Swagger::SubjectsApi().ApiV1SubjectsCurrentProfilePutAsync(
        Api::ChangeProfileRequest(name, email.isEmpty() ? std::nullopt : std::optional(email)),
        Bind(page, [name, step] {
            // Stored before the step is finished, because ShowFinishStep chooses its title by the
            // nickname. Both happen in the success callback, so the step stays open until the
            // backend has taken the name.
            Settings::NonPersistent().SetNickname(name);
            step->Finish();
        }));
}

/// Asked in the account: its field shows the time that is set, and its back button leaves that and what follows as
/// they are.
void AskForTime(const QString& prefix, TimeSpan time, const Step& step, QuestionLayout::Callback<TimeSpan> answered)
{
    const auto page = ShowScreen<QuestionLayout>();
    page->ShowBackButton([step] { step->Finish(); });
    // The four keys are built from the prefix: "notification_early_time" gives
    // "notification_early_time_question", "notification_early_time_placeholder" and so on. A new
    // prefix needs the same four endings in the localization.
    page->SetTimeQuestion(
        Api::TimeQuestion::Create(Translated(prefix + "_question"), Translated(prefix + "_short_description"),
            Translated(prefix + "_long_description"), Translated(prefix + "_placeholder")),
        std::move(answered), time);
}

}

Step ShowWelcomeStep()
{
    return ShowPanel("title_citizen_science_onboarding_welcome", "text_citizen_science_onboarding_welcome");
}

// The timer ends this step after two seconds, without any tap. It runs on `host`, which therefore
// must not be left out here, unlike in ShowNameQuestionStep.
Step ShowInBetweenStep(Component* host)
{
    const auto step = std::make_shared<YieldInstructionDummy>();
    LayoutManager::Create(Globals::Layouts::DistractionOverlay, Foreground, Transition::Default());
    WaitAndDo(host, WaitForSeconds(InBetweenSeconds), [step] { step->Finish(); });
    return step;
}

Step ShowNameQuestionStep(Component* host)
{
    const auto step = std::make_shared<YieldInstructionDummy>();
    const auto page = ShowSkippableQuestion(step);
    page->SetTextQuestion(Api::TextQuestion::Create(Translated("citizen_science_name_question"),
                              Translated("citizen_science_name_question_short_descr"),
                              Translated("citizen_science_name_question_long_descr"), Api::Enums::TextFormat::Name,
                              Translated("name_question_placeholder"), false, true),
        [owner = Owner(page), step](const TextQuestionAnsweredArgs& args) { SendName(owner, args.Answer(), step); });
    if (host)
        ShowSkipTutorial(host, *page);
    return step;
}

// A participant who skipped the name question has no nickname and gets the title without a name.
// This is decided when the function is called.
Step ShowFinishStep()
{
    return ShowPanel(Settings::NonPersistent().Nickname().isEmpty() ? "title_citizen_science_onboarding_finish_no_name"
                                                                    : "title_citizen_science_onboarding_finish",
        "text_citizen_science_onboarding_finish");
}

// Both questions share one step. Going back from the first changes nothing; going back from the
// second finishes the step too, with the new early time already stored and the late time as it
// was.
Step ShowNotificationTimeRangeQuestions()
{
    const auto step = std::make_shared<YieldInstructionDummy>();
    AskForTime("notification_early_time", Settings::User().NotificationsEarlyTime(), step, [step](TimeSpan early) {
        Settings::User().SetNotificationsEarlyTime(early);
        LayoutManager::GetLayer(Foreground)->PopNavigationHistory();
        AskForTime("notification_late_time", Settings::User().NotificationsLateTime(), step, [step](TimeSpan late) {
            Settings::User().SetNotificationsLateTime(late);
            step->Finish();
        });
    });
    return step;
}

// A tap does not finish the step yet: it opens a dialog, and that dialog's first action does. The
// second action is empty, so it leaves the question waiting.
void ShowCloseButton(const ContentDataPtr& closeButton, const Step& wait)
{
    closeButton->SetVisible(true);
    closeButton->AddCustomEvent(closeButton, [wait] {
        SystemPopupLayout::CreateSkipQuestionDialog(
            [wait] { wait->Finish(); }, {}, "header_skip_onboarding_question", "text_skip_onboarding_question");
    });
}

Vector2 WorldToLocalPoint(const RectTransform& rect, Vector2 worldPoint)
{
    return rect.WorldToLocal(worldPoint);
}

}
