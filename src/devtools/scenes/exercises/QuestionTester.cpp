/*
 * Logs in as the test subject, queues sample multiple choice questions as steps, and then plays
 * them as a dummy exercise. These samples are built locally, one per frame, between two broadcasts
 * that open and close the loading progress. The text, number, time and date questions take another
 * path: they are created on the backend, fetched back by their new id and only then queued. Both
 * paths add to the same list of steps, which must be filled before the exercise is made from it.
 */
#include "devtools/scenes/exercises/QuestionTester.h"

#include "devtools/scenes/exercises/SceneLogin.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "foundation/events/EventManager.h"
#include "rest/client/ApiEvents.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/questions/QuestionsApi.h"

namespace Quorvane::Veltaro {

namespace {

using Api::Swagger;
using Choices = Api::List<Api::AnswerChoice>;
using Groups = Api::List<Api::TitledAnswersGroup>;

// Shared by all questions that are created on the backend.
constexpr auto ShortName = "tester";
constexpr int LoadingItemCount = 28;

struct Sample {
    QString text;
    int min;
    int max;
    Choices choices;
    Groups groups;
};

// Gives each text a new id, so the ids differ from run to run and nothing may rely on a fixed one.
Choices ChoicesOf(const QStringList& texts)
{
    Choices choices;
    for (const QString& text : texts)
        choices.emplace_back(Guid::NewGuid().ToString(), text);
    return choices;
}

// The name is used for both of the group's first two arguments. A group may hold choices, further
// groups or both; leaving out the last argument means no groups within it.
Api::TitledAnswersGroup Group(const QString& name, const QStringList& texts, std::optional<Groups> groups = {})
{
    return Api::TitledAnswersGroup(name, name, ChoicesOf(texts), std::move(groups));
}

std::vector<Sample> Samples()
{
    const Groups wild{
        Group("In the Woods", {"Wulf", "Fox", "Deer", "Boar", "Moose", "Bear", "Squirrel"}),
        Group("In the Jungle", {"Monkey", "Tiger", "Panther", "Snake", "Chameleon"}),
        Group("On Safari", {"Lion", "Giraffe", "Zebra", "Elephant", "Hippo", "Rhino"}),
    };
    // The last group has no choices of its own, only the three groups above, so the sample covers
    // nesting two levels deep.
    const Groups animals{
        Group("Pets", {"Dog", "Cat", "Hamster", "Guinea Pig"}),
        Group("Farm Animals", {"Cow", "Pig", "Chicken", "Sheep", "Goat", "Sheep", "Donkey", "Rabbit"}),
        Group("Wild Animals", {}, wild),
    };
    // The numbers are the fewest and the most answers: 1 and 1 ask for exactly one, while 0 and 4
    // allow anything from none to all four. The third sample has one choice outside its groups,
    // next to the nested ones.
    return {
        {"Which Color do you prefer?", 1, 1, ChoicesOf({"Yellow", "Orange", "Red", "Magenta", "Blue", "Green"})},
        {"What applies to you?", 0, 4, ChoicesOf({"I am happy", "I am firendly", "I am honest", "I am stupid"})},
        {"What is your favorite animal?", 1, 1, ChoicesOf({"None of the above"}), animals},
    };
}

}

Routine QuestionTester::SetupAndStart()
{
    // A failed login has already shown its popup and asked for the launcher, so there is nothing
    // left to do but stop.
    if (!SceneLogin::AsSubject())
        co_return;
    co_await NextFrame();
    co_await CreateAllQuestions();
    // Comes after the wait for all questions, since the exercise is made from the list as it is
    // now.
    ExerciseDefinition::CreateDummy(_questions)->ShowNextStep(this);
}

Routine QuestionTester::CreateAllQuestions()
{
    Broadcast(this, ApiEvents::StartLoadingProgress, StartLoadingArgs(LoadingItemCount, "Loading Questions..."));
    for (const Sample& sample : Samples())
        co_await EnqueueMultipleChoiceQuestion(sample.text, sample.min, sample.max, sample.choices, sample.groups);
    Broadcast(this, ApiEvents::EndLoadingProgress);
}

// Takes its arguments by value, so the coroutine owns them while it is suspended. The wait at the
// end spreads the building of several questions over as many frames.
Routine QuestionTester::EnqueueMultipleChoiceQuestion(
    QString questionText, int min, int max, Choices choices, Groups groups)
{
    _questions.push_back(std::make_shared<MultipleChoiceQuestionStep>(
        Api::MultipleChoiceQuestion::Create(questionText, "bla", Api::AnswerOptions(min, max, choices, groups))));
    co_await NextFrame();
}

// Runs the shared sequence for questions that live on the backend: wait for the creation, fetch by
// the id it returned, and wrap the result in a step of type TStep. If either call fails or brings
// no data, the routine ends without queueing and without telling the caller, who can only compare
// the list before and after.
template <class TStep, class Call, class Fetch>
Routine QuestionTester::EnqueueQuestion(Call creation, Fetch fetch)
{
    co_await creation;
    if (!creation->CallSucceeded() || !creation->Data())
        co_return;
    const auto fetching = fetch(creation->Data()->Id());
    co_await fetching;
    if (fetching->CallSucceeded() && fetching->Data())
        _questions.push_back(std::make_shared<TStep>(*fetching->Data()));
}

// Not a coroutine itself, like the three methods below: it builds the command from its references
// before returning, and hands only the call and the fetch function to the routine.
Routine QuestionTester::EnqueueTextQuestion(const QString& questionText, Api::Enums::TextFormat format)
{
    const Api::AddTextQuestionCommand command(Api::TextQuestionSettings(format), questionText, ShortName);
    return EnqueueQuestion<TextQuestionStep>(
        Swagger::QuestionsApi().ApiV1QuestionsStudiesByStudyIdTextPostYield(studyId, command),
        [](auto id) { return Swagger::QuestionsApi().ApiV1QuestionsTextByQuestionIdGetYield(id); });
}

Routine QuestionTester::EnqueueNumberQuestion(
    const QString& questionText, float min, float max, float step, Api::Enums::NumberPresentation presentation)
{
    const Api::NumberAnswerSettings settings(step, presentation, Api::AnswerRangeSettingsSingle(min, max));
    const Api::AddNumberQuestionCommand command(settings, questionText, ShortName);
    return EnqueueQuestion<NumberQuestionStep>(
        Swagger::QuestionsApi().ApiV1QuestionsStudiesByStudyIdNumberPostYield(studyId, command),
        [](auto id) { return Swagger::QuestionsApi().ApiV1QuestionsNumberByQuestionIdGetYield(id); });
}

Routine QuestionTester::EnqueueTimeQuestion(const QString& questionText, TimeSpan min, TimeSpan max)
{
    // The limits travel as text, unlike those of the number and date questions.
    const Api::TimeAnswerSettings settings(
        Api::AnswerRangeSettingsTimeSpan(min.ToString(), max.ToString()), "Enter Time");
    const Api::AddTimeQuestionCommand command(settings, questionText, ShortName);
    return EnqueueQuestion<TimeQuestionStep>(
        Swagger::QuestionsApi().ApiV1QuestionsStudiesByStudyIdTimePostYield(studyId, command),
        [](auto id) { return Swagger::QuestionsApi().ApiV1QuestionsTimeByQuestionIdGetYield(id); });
}

Routine QuestionTester::EnqueueDateTimeQuestion(
    const QString& questionText, DateTimeOffset min, DateTimeOffset max, Api::Enums::DatePresentation presentation)
{
    const Api::DateTimeAnswerSettingsRequest settings(
        presentation, "", Api::AnswerRangeSettingsDateTimeOffset(min, max), "Enter Date");
    const Api::CreateDateTimeQuestionRequest request(settings, questionText, ShortName);
    return EnqueueQuestion<DateTimeQuestionStep>(
        Swagger::QuestionsApi().ApiV1QuestionsStudiesByStudyIdDateTimePostYield(studyId, request),
        [](auto id) { return Swagger::QuestionsApi().ApiV1QuestionsDateTimeByQuestionIdGetYield(id); });
}

}
