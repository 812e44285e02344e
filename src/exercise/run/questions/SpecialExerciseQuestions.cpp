/*
 * Chains pages and questions through callbacks: each screen reports its answer and then opens the
 * next one. The self-evaluation runs through a preparation page and three questions. The vision
 * test stores its result and branches on it, and a poor first run leads through two questions to
 * the offer of a repeat. The retry flag of VisionTestObserver links the two runs, and has to be
 * set before the second one starts.
 */
#include "exercise/run/questions/SpecialExerciseQuestions.h"

#include "app/events/AppCycleEvents.h"
#include "app/settings/Settings.h"
#include "app/text/Emojis.h"
#include "exercise/run/paradigms/VisionTestObserver.h"
#include "screens/exercise/information/InformationPanelLayout.h"
#include "screens/exercise/information/ResultsScreenPercentageLayout.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro::SpecialExerciseQuestions {

namespace {

constexpr auto YesId = "_yes_";
constexpr auto NoId = "_no_";

QString Translate(const LocalizedString& term)
{
    return term.ToString();
}

// Calling an empty std::function throws, so callbacks that a caller may leave out go through here.
void Call(const auto& callback, const auto&... values)
{
    if (callback)
        callback(values...);
}

/// What follows a screen may take a while to come, and the screen must not be answered again meanwhile.
template <class... Args>
std::function<void(Args...)> ThenClose(LayoutWrapperBase& screen, std::function<void(Args...)> callback)
{
    // Holds the screen by reference, so the returned function may run only while the screen lives.
    return [&screen, callback = std::move(callback)](Args... args) {
        Call(callback, args...);
        // If the callback has already put another screen on this layer, that one stays and nothing
        // is closed here.
        if (LayoutManager::GetLayer(screen.ParentTag())->CurrentlyDisplayedLayout() == screen.Layout())
            screen.Close();
    };
}

std::shared_ptr<InformationPanelLayout> ShowPanel(const InformationStep& step, Action continueCallback)
{
    auto panel = std::make_shared<InformationPanelLayout>();
    // The callback is passed on without ThenClose, so nothing here closes the panel after it.
    panel->ShowStep(step, std::move(continueCallback));
    panel->Create();
    return panel;
}

/// Reports the position of the chosen one.
void AskForOneOf(const char* questionTerm, const Api::List<Api::AnswerChoice>& choices, Callback<int> answered)
{
    const auto question =
        Api::MultipleChoiceQuestion::Create(Translate(questionTerm), "", Api::AnswerOptions(1, 1, choices));
    // The choices are copied into the callback, which runs long after this function has returned.
    AskOnce(question, true, [choices, answered = std::move(answered)](const MultipleChoiceQuestionAnsweredArgs& args) {
        // Counts from 0 in the order of the choices, and relies on the answer holding at least one
        // of them.
        answered(static_cast<int>(std::ranges::find(choices, args.Answer().front()) - choices.begin()));
    });
}

void AskForDistraction(Callback<bool> answered, Action next)
{
    const Api::List<Api::AnswerChoice> choices{
        Api::AnswerChoice(YesId, Translate("btn_yes")), Api::AnswerChoice(NoId, Translate("btn_no"))};
    AskForOneOf("descr_question_distraction", choices, [=](int position) {
        Call(answered, choices[position].Id() == YesId);
        // Called unchecked, unlike the answer callback, so next must not be empty.
        next();
    });
}

/// Offers the members that count from 0, each as the translation of the prefix and its name.
template <NamedEnum Choice>
void AskForMember(const char* questionTerm, const char* choicePrefix, Callback<Choice> answered, Action next)
{
    Api::List<Api::AnswerChoice> choices;
    for (const Choice member : EnumValues<Choice>()) {
        // Leaves out ProblemEvaluationChoices::None, which is -1. The remaining members then sit
        // at the position that equals their value, and the cast below depends on it: position 0 is
        // NotEnoughTime and 3 is NoGlasses. A gap in the values, or a member out of order, would
        // report the wrong choice.
        if (static_cast<int>(member) >= 0)
            choices.emplace_back(Guid().ToString(), Translate(choicePrefix + EnumName(member)));
    }
    AskForOneOf(questionTerm, choices, [=](int position) {
        Call(answered, static_cast<Choice>(position));
        Call(next);
    });
}

}

void AskOnce(const Api::MultipleChoiceQuestion& question, bool addConfirmButton,
    Callback<const MultipleChoiceQuestionAnsweredArgs&> callback)
{
    const auto screen = ShowScreen<QuestionLayout>();
    screen->SetMultipleChoiceQuestion(question, addConfirmButton, ThenClose(*screen, std::move(callback)));
}

std::shared_ptr<InformationPanelLayout> AskForGlassesAndQuietness(bool hasCloseButton, Action confirmCallback)
{
    const InformationStep step(Emojis::Get(Emoji::HandFrontPointUp), Translate("ask_for_quietness"), std::nullopt);
    auto panel = ShowPanel(step, std::move(confirmCallback));
    panel->CloseButton()->SetVisible(hasCloseButton);
    if (hasCloseButton) {
        // The handler captures a plain pointer, since a shared one stored in the panel's own
        // button would keep the panel alive through itself.
        panel->CloseButton()->AddCustomEvent(
            panel, [sender = panel.get()] { Broadcast(sender, AppCycleEvents::RequestWelcomeScreen); });
    }
    return panel;
}

void DoSelfEvaluationQuestions(Callback<bool> distractionAnswerCallback, Callback<Rating5> concentrationAnswerCallback,
    Callback<Rating5> performanceAnswerCallback, Action finishCallback)
{
    // Written from last to first, because each stage captures the one after it. The participant
    // meets preparation, distraction, concentration, performance, and then the finish callback.
    // The captures are copies, as the stages run after this function has returned.
    const Action performance = [=] {
        AskForMember("descr_question_performance", "btn_performance_", performanceAnswerCallback, finishCallback);
    };
    const Action concentration = [=] {
        AskForMember("descr_question_concentration", "btn_concentration_", concentrationAnswerCallback, performance);
    };
    const InformationStep preparation(
        Translate("title_self_evaluation_preparation"), Translate("text_self_evaluation_preparation"), std::nullopt);
    ShowPanel(preparation, [=] { AskForDistraction(distractionAnswerCallback, concentration); });
}

void ShowVisionTestResultScreen(Action testRepeatCallback, Callback<bool> distractionAnswerCallback,
    Callback<ProblemEvaluationChoices> problemsAnswerCallback, Callback<float> finishCallback)
{
    const VisionTestObserver& test = VisionTestObserver::Instance();
    const float result = test.Result();
    // Stored ahead of the branches, so a poor result is kept too, even if the participant then
    // repeats the test.
    Settings::User().SetVisionTestResult(result);

    // A result equal to the threshold counts as poor. A poor retry goes straight to the closing
    // page, without the percentage, the questions or another offer to repeat.
    if (result > VisionTestObserver::VisionTestOptimalResultThreshold) {
        ShowResultScreen([=] { Call(finishCallback, result); }, result, true);
    } else if (test.IsRetry()) {
        ShowVisionTestFinishScreen(finishCallback);
    } else {
        // The bound order is that of ResultsScreenContinueClick, where the repeat callback comes
        // last and not first.
        const Action askForReasons = std::bind_front(ResultsScreenContinueClick, distractionAnswerCallback,
            problemsAnswerCallback, finishCallback, testRepeatCallback);
        ShowResultScreen(askForReasons, result, false);
    }
}

void ShowResultScreen(Action continueCallback, float result, bool goodResult)
{
    const auto screen = ShowScreen<ResultsScreenPercentageLayout>();
    screen->SetResultsHeaderText("results_screen_percentage_header");
    screen->SetResultInPercent(result, "results_screen_info_box_text");
    screen->SetContinueButtonText("btn_continue");
    screen->AddText(goodResult ? "results_screen_optimal_result_text" : "results_screen_result_text");
    screen->ContinueButton()->AddCustomEvent(screen, ThenClose(*screen, std::move(continueCallback)));
}

void ResultsScreenContinueClick(
    Callback<bool> distraction, Callback<ProblemEvaluationChoices> problems, Callback<float> finish, Action testRepeat)
{
    // The finish and repeat callbacks are only carried along here; the repeat page decides which
    // of them is used.
    AskForDistraction(std::move(distraction), [=] {
        AskForMember(
            "descr_question_problems", "btn_problems_", problems, [=] { ShowRepeatScreen(finish, testRepeat); });
    });
}

void ShowRepeatScreen(Callback<float> finish, Action testRepeat)
{
    constexpr auto& parts = Globals::Layouts::FullScreenContentPage.Content;
    const auto page =
        ShowScreen<FullScreenContentPageLayout>(Transition::Default(), PageButtons{.hideBackButton = true});
    page->Containers()->SetValueOverride(parts.Containers.Value.SetSpacing, 100);
    page->MainContainer()->SetValueOverride(parts.MainContainer.Value.PivotY, 0);
    page->BottomContainer()->SetVisible(true);
    page->BottomContainer()->SetValueOverride(parts.BottomContainer.Value.FlexbileHeight, 2.5f);

    const Action repeat = [testRepeat = std::move(testRepeat)] {
        // Set before the callback, which may start the test at once. The flag is what ends a
        // second poor run without asking again.
        VisionTestObserver::Instance().SetIsRetry(true);
        Call(testRepeat);
    };
    page->AddButtonToBottom("btn_repeat", ThenClose(*page, repeat), ButtonStyle::Secondary);
    page->AddButtonToBottom("btn_continue", std::bind_front(ShowVisionTestFinishScreen, std::move(finish)));
    page->AddText("vision_test_repeat_text");
}

void ShowVisionTestFinishScreen(Callback<float> finish)
{
    ShowPanel(InformationStep(Translate("vision_test_finished_text")),
        [finish = std::move(finish)] { Call(finish, VisionTestObserver::Instance().Result()); });
}

}
