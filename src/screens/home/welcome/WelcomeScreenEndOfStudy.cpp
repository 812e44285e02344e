/*
 * Leads the user from a finished study back to the home page. A participant gets a farewell, while
 * a citizen scientist is asked to join the next study if one is open, or offered an e-mail
 * notification if not. The pages share _endOfStudyScreen, which holds the newest of them, so that
 * a late reply can tell whether it still shows. An answer that is kept in the settings is written
 * before home is shown again, because home reads them to decide what to ask.
 */
#include "app/NetworkErrorPopups.h"
#include "app/settings/Settings.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "screens/flow/UserDataHelper.h"
#include "screens/home/ContactViews.h"
#include "screens/home/PageState.h"
#include "screens/home/account/AccountSettingsObserver.h"
#include "screens/home/welcome/WelcomePageLayout.h"
#include "screens/home/welcome/WelcomeScreenObserver.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

/// The backend says "no" with an error, which must open no popup.
void AskWhetherAStudyIsOpen(const Owner& owner, const std::function<void(bool)>& onAnswer)
{
    // Both outcomes end in the same callback, a reply as true and an error as false. A request
    // that fails for another reason therefore also reads as "no study is open".
    const auto answered = [&](bool isOpen) {
        return [isOpen, onAnswer = Bind(owner, onAnswer)]() mutable { onAnswer(isOpen); };
    };
    // Must be in place before the request starts, or its error would be reported like that of any
    // other call.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Api::Swagger::SubjectsApi().ApiV1SubjectsCitizenScienceGetAsync(answered(true), answered(false));
}

}

bool WelcomeScreenObserver::IsStudyOver()
{
    return Settings::User().IsStudyFinished() && AnswerStepObserver::Instance().IsNothingLeftToSend();
}

std::shared_ptr<ContentPageLayout> WelcomeScreenObserver::CreateEndOfStudyScreen(
    const EndOfStudyPageLayout::Options& options)
{
    // Overwrites the page before, so the IsCurrent() checks on this member refer to the newest
    // page of the sequence.
    return _endOfStudyScreen = ShowScreen<EndOfStudyPageLayout>(options);
}

void WelcomeScreenObserver::CheckForEndOfStudy()
{
    UserSettings& user = Settings::User();
    // ShowWelcomeScreen() and AnswerQueueChanged() both come here repeatedly. The flag ends that
    // once the pages were seen, and the last check keeps a second copy from opening over one that
    // is still being read.
    if (!IsStudyOver() || user.HasSeenEndOfStudyScreen() || PageState::IsCurrent(_endOfStudyScreen.get()))
        return;
    CreateEndOfStudyScreen({
        .headerKey = "end_of_study_header",
        .messageKey = "end_of_study_text",
        .continueButtonKey = "btn_continue",
        .continueCallback =
            [this] { Settings::User().IsCitizenScienceAccount() ? OfferNextStudy() : ShowParticipantFarewell(); },
        .hideBackButton = true,
    });
}

// The end counts as seen only when the participant continues to the menu from here. Opening the
// contact page leaves the flag unset, so CheckForEndOfStudy() can start the sequence again.
void WelcomeScreenObserver::ShowParticipantFarewell()
{
    CreateEndOfStudyScreen({
        .headerKey = "end_of_study_second_screen_study_version_header",
        .messageKey = "end_of_study_second_screen_study_version_text",
        .continueButtonKey = "btn_continue_to_main_menu",
        .continueCallback =
            [this] {
                LayoutManager::ClearNavigationHistory(false, Globals::Tags::LayoutParent.ForegroundLayout);
                Settings::User().SetHasSeenEndOfStudyScreen(true);
                CreateWelcomeScreenLayout();
            },
        .secondaryButtonKey = "info_contact_title",
        .secondaryCallback = [this] { ShowContactInfoPage(); },
    });
}

void WelcomeScreenObserver::ShowContactInfoPage()
{
    ContactViews::RequestComplete(_endOfStudyScreen, [](const Veltaro::ContactInfo& contact) {
        const auto page = ShowScreen<FullScreenContentPageLayout>(Transition::SlideFromRight());
        page->ScrollToTop();
        page->AddStandardHeader("info_contact_title");
        ContactViews::AddPageBody(*page, contact);
    });
}

void WelcomeScreenObserver::OfferNextStudy()
{
    // The old owner is let go here, and with it the reply to an earlier question.
    _nextStudyQuery = std::make_shared<Tracked>();
    AskWhetherAStudyIsOpen(_nextStudyQuery, [this](bool isOpen) {
        if (PageState::IsCurrent(_endOfStudyScreen.get()))
            isOpen ? AskToJoinNextStudy(false) : OfferEmailNotification();
    });
    // Does not wait for the reply. If the user leaves the page first, the answer is ignored above,
    // and home asks through LookForNextStudy() as long as no join option was selected.
    Settings::User().SetHasSeenEndOfStudyScreen(true);
}

void WelcomeScreenObserver::LookForNextStudy()
{
    _nextStudyQuery = std::make_shared<Tracked>();
    AskWhetherAStudyIsOpen(_nextStudyQuery, [this](bool isOpen) {
        // The page that tells of the end of the study, or one that was opened meanwhile, is not pushed aside.
        if (!Settings::User().IsCitizenScienceAccount() || !PageState::IsCurrent(_welcomeLayout.get()))
            return;
        // A subscriber has agreed already: an open study is joined without a question, and
        // otherwise the box shows the request. Without a subscription, an open study leads to the
        // question, and none leaves home as it is.
        if (Settings::User().IsSubscribedForNextStudy())
            isOpen ? UserDataHelper::TryJoinNextStudy() : _assignmentInfoWelcome->SetNextStudyRequested();
        else if (isOpen)
            AskToJoinNextStudy(true);
    });
}

void WelcomeScreenObserver::AskToJoinNextStudy(bool isFromHomePage)
{
    const Action answered = [this] {
        // Yes and no both set this, and before home is built: UpdateAssignmentBox() looks for a
        // study only while it is unset, so the same question would otherwise return at once.
        Settings::User().SetSelectedJoinStudyOption(true);
        NavigateToWelcomeScreen();
    };
    CreateEndOfStudyScreen({
        .headerKey = "join_next_study_question_header",
        .messageKey = "join_next_study_question_text",
        .continueButtonKey = "btn_yes_please",
        .continueCallback =
            [answered, isFromHomePage] {
                UserDataHelper::TryJoinNextStudy();
                // Only the question asked from home records a subscription; after the end page,
                // joining is tried without one.
                if (isFromHomePage)
                    Settings::User().SetIsSubscribedForNextStudy(true);
                answered();
            },
        .secondaryButtonKey = "btn_no_thanks",
        .secondaryCallback = answered,
        // The home page would ask again at once.
        .hideBackButton = isFromHomePage,
    });
}

// Declining stores nothing, so home keeps looking and asks once a study is open. Accepting leads
// to the e-mail check, and EMailAddressChecked() runs when its link is sent.
void WelcomeScreenObserver::OfferEmailNotification()
{
    const auto checkEmail = [this] {
        AccountSettingsObserver::ShowEmailConfirmation({.onLinkSend = Bind(this, [this] { EMailAddressChecked(); }),
            .headerTextKey = "check_email_header",
            .descriptionTextKey = "check_email_text",
            .continueButtonKey = "btn_continue"});
    };
    CreateEndOfStudyScreen({
        .headerKey = "cs_new_study_email_notification_header",
        .messageKey = "cs_new_study_email_notification_text",
        .continueButtonKey = "btn_yes_please",
        .continueCallback = checkEmail,
        .secondaryButtonKey = "btn_no_thanks",
        .secondaryCallback = [this] { NavigateToWelcomeScreen(); },
    });
}

void WelcomeScreenObserver::EMailAddressChecked()
{
    _assignmentInfoWelcome->SetNextStudyRequested();
    // Stored before the navigation, since the new home page may look for a study at once and
    // treats a subscriber differently.
    Settings::User().SetIsSubscribedForNextStudy(true);
    NavigateToWelcomeScreen();
}

}
