/*
 * Runs the onboarding as one coroutine that awaits a step at a time: the terms if they are due,
 * then welcome, pause, name question and finish. The user's settings remember that it is done, and
 * a flag in this namespace tells others that it is running. The language choice and the plain
 * information page are separate helpers that take no part in that routine.
 */
#include "screens/flow/onboarding/SettingsAndOnboarding.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/login/LanguageSelectionLayout.h"
#include "screens/flow/terms/LegalTermsLayout.h"
#include "screens/flow/terms/Terms.h"

#include <QScopedValueRollback>

namespace Quorvane::Veltaro::SettingsAndOnboarding {
namespace {

bool isOnboarding = false;

}

// With the app in "fr-FR" and "de-DE" available, this is true if the selection page offers
// "de-DE". It is false if the app is already in an available language, and also if none of the
// available ones is offered, since the page could not help then.
bool NeedsLanguageSelection(const QStringList& availableLanguages)
{
    const QStringList offered = LanguageSelectionLayout::AllLanguages();
    return !availableLanguages.contains(Loca::CurrentLanguageCode())
        && std::ranges::find_first_of(availableLanguages, offered) != availableLanguages.end();
}

void ShowSpecialLanguageSelection(const QStringList& availableLanguages, bool isCitizenScience, Action onFinish)
{
    const QString prefix = isCitizenScience ? "cs_language_selection" : "non_cs_language_selection";
    const auto page = std::make_shared<LanguageSelectionLayout>(prefix + "_header", LocalizedString(prefix + "_text"));
    page->SetForceHideBackButton(true);
    page->SetupButtons(availableLanguages, true, [onFinish = std::move(onFinish)] {
        // The choice may be made before there is an account, as in the registration; then there is
        // no login to send the language for.
        if (AuthenticationObserver::Instance().IsLoggedIn())
            AuthenticationObserver::SendLanguage();
        if (onFinish)
            onFinish();
    });
    page->Create();
}

std::shared_ptr<ContentPageLayout> ShowInfo(const QString& title, const QString& text)
{
    auto page = ShowScreen<ContentPageLayout>();
    page->AddDoubleBigSpace();
    page->AddHeader(title);
    page->AddSpace();
    page->AddText(text);
    page->AddSpace();
    return page;
}

Routine ShowOnboardingRoutine(Component* host, Action onFinished)
{
    // A local of the coroutine lives on across each co_await, so the flag stays set during the
    // waits. It gets its old value back when the local is destroyed, and no way out has to reset
    // it.
    const QScopedValueRollback running(isOnboarding, true);
    if (NeedsLegalAcceptance())
        co_await ShowLegalAcceptance();
    if (!Settings::User().DidOnboarding()) {
        // Whoever already has a nickname skips the four steps but is still marked as done below.
        // The mark is set after the last step, so a routine stopped earlier does not set it.
        if (Settings::NonPersistent().Nickname().isEmpty()) {
            co_await ShowWelcomeStep();
            co_await ShowInBetweenStep(host);
            co_await ShowNameQuestionStep(host);
            co_await ShowFinishStep();
        }
        Settings::User().SetDidOnboarding(true);
    }
    if (onFinished)
        onFinished();
}

bool OnBoardingRoutineRunning()
{
    return isOnboarding;
}

bool NeedsLegalAcceptance()
{
    // The page asks for both documents, and a participant who never accepted the second has not seen it change.
    // What this device accepted counts, also while the backend has not acknowledged it yet.
    const bool isLegalOutdated = Terms::IsOlder(
        Terms::RemotelyAccepted(Terms::Type::TermsAndConditions), Settings::AppInfo().LegalTermsVersion());
    // The wait for the backend excuses outdated terms alone. Security terms that were never
    // accepted ask for the page in any case.
    return (isLegalOutdated && !Terms::AwaitsBackend(Terms::Type::TermsAndConditions))
        || Terms::IsNeverAccepted(Terms::Type::SecurityTerms);
}

Step ShowLegalAcceptance()
{
    const auto step = std::make_shared<YieldInstructionDummy>();
    ShowScreen<LegalTermsLayout>(LegalTermsLayout::Options{
        .headerKey = "accept_terms_title",
        .terms = LegalTermsLayout::CitizenScienceTerms(),
        .isStudy = false,
        .onLegalTermsAccepted =
            [step] {
                // Reported before the step is finished, so that it precedes whatever the awaiting
                // routine does next.
                AuthenticationObserver::InitialTermsAccepted();
                step->Finish();
            },
        .useCloseButton = true,
        .onLegalTermsDeclined = [] { Broadcast("LegalTermsLayout", AppCycleEvents::RequestUserLogout); },
    });
    return step;
}

}
