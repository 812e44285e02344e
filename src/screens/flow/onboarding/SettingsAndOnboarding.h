#pragma once

#include "foundation/YieldInstructionDummy.h"
#include "ui/kit/pages/ContentPageLayout.h"

/// The pages that several flows share: a new citizen scientist's first steps, the choice among a study's languages,
/// plain information, and the hours for notifications.
namespace Quorvane::Veltaro::SettingsAndOnboarding {

/// Finished when the participant is through with the step.
using Step = std::shared_ptr<YieldInstructionDummy>;

inline const QStringList SUPPORTED_CITIZEN_SCIENCE_LANGUAGES{"de-DE", "en-US"};

/// Whether the app is shown in none of these languages, although it could be.
bool NeedsLanguageSelection(const QStringList& availableLanguages);
void ShowSpecialLanguageSelection(const QStringList& availableLanguages, bool isCitizenScience, Action onFinish);
/// Both are keys.
std::shared_ptr<ContentPageLayout> ShowInfo(const QString& title, const QString& text);

/// The caller starts it on `host`. Declined terms leave it waiting until it is stopped.
Routine ShowOnboardingRoutine(Component* host, Action onFinished);
bool OnBoardingRoutineRunning();
/// Whether the onboarding would begin with the terms.
bool NeedsLegalAcceptance();

Step ShowLegalAcceptance();
Step ShowWelcomeStep();
Step ShowInBetweenStep(Component* host);
/// With a host, it also points out how a question is skipped.
Step ShowNameQuestionStep(Component* host);
Step ShowFinishStep();

/// Each of the two times is stored as soon as it is given.
Step ShowNotificationTimeRangeQuestions();

/// Shows a question's close button, which offers to skip the step.
void ShowCloseButton(const ContentDataPtr& closeButton, const Step& wait);
Vector2 WorldToLocalPoint(const RectTransform& rect, Vector2 worldPoint);

}
