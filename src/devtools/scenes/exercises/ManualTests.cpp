/*
 * Offers a list of named functions, each of which builds a dummy exercise for one paradigm or one
 * phase of it. Such a function pairs a selector, which supplies sample stimuli, with step records
 * that take the place of the backend's. The templates in between turn plain lists into sets and
 * sets into selectors, so a test mostly states its stimuli, its settings and its records.
 */
#include "devtools/scenes/exercises/ManualTests.h"

#include "exercise/model/paradigms/PatternSeparationSteps.h"
#include "exercise/model/selectors/DigitSymbolStimulusSelector.h"
#include "exercise/model/selectors/FaceNameDistractionOverwrite.h"
#include "exercise/model/selectors/RetrievalHasSeenStimulusSelector.h"
#include "exercise/model/training/TrainingStimuli.h"

namespace Quorvane::Veltaro::ManualTests {

namespace {

using Api::List;
using Api::Enums::Level;
using Api::Enums::Phase;
using enum FadeLearningAnswer;

// Fills the id arguments of sets, selectors and records, since the samples have no counterpart on
// the backend.
constexpr int NoId = -1;
constexpr float SameRatio = 0.5f;
constexpr float RatioAskObjectA = 0.5f;

ImageInfoPtr SampleImage(const QString& name)
{
    return DynamicImageInfo::Create(TrainingStimuli::ImageUrl("sc/" + name + ".png"));
}

// Takes the first list by value and appends to that copy, so the caller's lists stay as they are.
// Order and duplicates are kept.
template <class T>
StimulusList<T> Joined(StimulusList<T> first, const StimulusList<T>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

StimulusList<FadeStimulus> Scenes()
{
    return Joined(TrainingStimuli::Fade(Inside), TrainingStimuli::Fade(Outside));
}

// Numbers the faces by their place in the list, from 1 for Emma to 6 for Helena. Each picture is
// found by the name in lower case, so "Emma" needs sc/emma.png, and a new name needs a picture to
// match.
StimulusList<FaceNameStimulus> Faces()
{
    using enum Api::Enums::Age;
    using enum Api::Enums::Sex;
    StimulusList<FaceNameStimulus> faces;
    // The first entry is written out as a tuple because the others, in bare braces, take their
    // types from it.
    for (const auto& [name, sex, age] : {std::tuple(QString("Emma"), Female, Young), {"Laura", Female, Young},
             {"Martin", Male, MidAge}, {"David", Male, MidAge}, {"Rosa", Female, Older}, {"Helena", Female, Older}}) {
        const int id = static_cast<int>(faces.size()) + 1;
        faces.push_back(std::make_shared<FaceNameStimulus>(
            FaceNameStimulus{{id}, SampleImage(name.toLower()), name, id, sex, age}));
    }
    return faces;
}

StimulusList<PatternSeparationStimulus> Changes()
{
    return Joined(TrainingStimuli::PatternSeparation(Level::Level1), TrainingStimuli::PatternSeparation(Level::Level2));
}

template <class T>
SetPtr<T> SetOf(const StimulusList<T>& stimuli, int context = NoId)
{
    return std::make_shared<StimuliSet<T>>(NoId, context, stimuli);
}

// The overwrites are added in the order given. A setting that has to know the number of stimuli
// must be built from the same set that is passed here.
template <class T>
SelectorPtr<T> DefaultSelector(const SetPtr<T>& set, std::initializer_list<OverwritePtr> overwrites = {})
{
    const auto selector = std::make_shared<DefaultStimulusSelector<T>>(NoId, set, false, true);
    for (const OverwritePtr& overwrite : overwrites)
        selector->AddSettings(overwrite);
    return selector;
}

// Keeps the two lists in separate sets, and their order matters: first the stimuli that count as
// seen, then those that count as new.
template <class T>
SelectorPtr<T> HasSeenSelector(const StimulusList<T>& seen, const StimulusList<T>& notSeen)
{
    return std::make_shared<RetrievalHasSeenStimulusSelector<T>>(NoId, SetOf(seen), SetOf(notSeen), false, true);
}

ExercisePtr DigitSymbolTest()
{
    // The dummies get a function instead of a finished selector, as in the tests below, so each
    // call makes a fresh selector with its own settings.
    const auto selector = [] {
        const auto made =
            std::make_shared<DigitSymbolStimulusSelector>(NoId, SetOf(TrainingStimuli::DigitSymbol()), false, true);
        made->AddSettings(std::make_shared<AnswerTimeOverwrite>(TimeSpan::FromSeconds(120)));
        return made;
    };
    using Record = Api::DigitSymbolStepResponse;
    return ExerciseDefinition::CreateDigitSymbolDummy(
        selector, {Record(NoId, NoId, NoId, Phase::Learning, 1), Record(NoId, NoId, NoId, Phase::Retrieval, 2)});
}

// Uses six records, one for each of the six faces. Learning takes the plain selector; any other
// phase is played as retrieval.
ExercisePtr FaceNameTest(Phase phase)
{
    const List<Api::FaceNameStepResponse> records(6, Api::FaceNameStepResponse(NoId, NoId, NoId, phase));
    if (phase == Phase::Learning)
        return ExerciseDefinition::CreateFaceNameLearningDummy([] { return DefaultSelector(SetOf(Faces())); }, records);
    const auto selector = [] {
        // The overwrite is built from the selector it is added to, so the selector must exist
        // first. DefaultSelector, which takes finished overwrites, would not do here.
        const auto made = std::make_shared<FaceNameRetrievalStimulusSelector>(NoId, SetOf(Faces()), false);
        made->AddSettings(std::make_shared<FaceNameDistractionOverwrite>(*made));
        return made;
    };
    return ExerciseDefinition::CreateFaceNameRetrievalDummy(selector, records);
}

ExercisePtr FadeLearningTest()
{
    // Passes 0 as the context of the set, where the other tests leave it at NoId.
    return ExerciseDefinition::CreateFadeLearningDummy(
        [] { return DefaultSelector(SetOf(Scenes(), 0)); }, List<Api::FadeStepResponse>(4));
}

ExercisePtr FadeRetrievalTest()
{
    // The scenes from the learning test count as seen, and these two pictures, one inside and one
    // outside, are the new ones.
    const auto selector = [] {
        return HasSeenSelector(Scenes(),
            {std::make_shared<FadeStimulus>(FadeStimulus{{1}, SampleImage("kitchen"), Inside}),
                std::make_shared<FadeStimulus>(FadeStimulus{{2}, SampleImage("beach"), Outside})});
    };
    return ExerciseDefinition::CreateFadeRetrievalDummy(selector, List<Api::FadeStepResponse>(6));
}

ExercisePtr PatternCompletionTest(Phase phase)
{
    const auto selector = [] {
        // There are only two rooms to practise with, so each comes twice.
        const auto set = SetOf(Joined(TrainingStimuli::PatternCompletion(), TrainingStimuli::PatternCompletion()));
        // The count is taken after the doubling: two rooms twice give 4, and the setting gets 0.5
        // and 4. The three records below are fewer than the stimuli in the set.
        return DefaultSelector(
            set, {std::make_shared<PatternCompletionQuestionSettingOverwrite>(RatioAskObjectA, set->Count())});
    };
    const Api::PatternCompletionStepResponse record(NoId, NoId, NoId, phase, NoId, true);
    return ExerciseDefinition::CreatePatternCompletionDummy(selector, {record, record, record});
}

ExercisePtr PatternSeparationLearningTest()
{
    const auto selector = [] {
        const auto set = SetOf(Changes());
        const auto isSame = std::make_shared<PatternSeparationIsSameImageOverwrite>(0.5f, 2);
        // This overwrite gets its ratio and count through a call of its own, not through the
        // constructor. It is made before the selector receives the overwrite.
        isSame->Initialize(SameRatio, set->Count());
        return DefaultSelector(set, {isSame});
    };
    using Record = Api::PatternSeparationStepResponse;
    // One record for each of the two levels that Changes() joins.
    return ExerciseDefinition::CreatePatternSeparationLearningDummy(
        selector, {Record(NoId, Level::Level1, NoId, NoId, NoId), Record(NoId, Level::Level2, NoId, NoId, NoId)});
}

ExercisePtr PatternSeparationRetrievalTest()
{
    const auto selector = [] {
        const auto additional = std::make_shared<PatternSeparationStimulus>();
        // Both versions get the same picture, as the new stimulus is not there to show a change.
        additional->VersionA = additional->VersionB = SampleImage("kitchen");
        return HasSeenSelector(Changes(), {additional});
    };
    const DummyPatternSeparationRetrievalApiModel record{TimeSpan::FromSeconds(6)};
    return ExerciseDefinition::CreatePatternSeparationRetrievalDummy(
        selector, List<DummyPatternSeparationRetrievalApiModel>(5, record));
}

ExercisePtr VisionTestTest()
{
    const auto selector = [] {
        StimulusList<VisionTestStimulus> pairs;
        // Three pictures make three pairs, which matches the three records below; change both
        // together.
        for (const int picture : {1, 2, 3})
            pairs.push_back(TrainingStimuli::VisionTest(picture, false));
        const auto set = SetOf(pairs);
        return DefaultSelector(set,
            {std::make_shared<VisionTestIsSameImageOverwrite>(SameRatio, set->Count()),
                std::make_shared<AnswerTimeOverwrite>(TimeSpan::FromSeconds(6))});
    };
    return ExerciseDefinition::CreateVisionTestDummy(selector, List<Api::VisionTestStepResponse>(3));
}

}

// Nothing is built until an entry's function is called. The functions that serve two phases appear
// twice, each time with the phase bound in advance, so that all entries can be called without
// arguments.
std::vector<Entry> All()
{
    return {
        {"digit-symbol", DigitSymbolTest},
        {"face-name-learning", std::bind_front(FaceNameTest, Phase::Learning)},
        {"face-name-retrieval", std::bind_front(FaceNameTest, Phase::Retrieval)},
        {"fade-learning", FadeLearningTest},
        {"fade-retrieval", FadeRetrievalTest},
        {"completion-learning", std::bind_front(PatternCompletionTest, Phase::Learning)},
        {"completion-retrieval", std::bind_front(PatternCompletionTest, Phase::Retrieval)},
        {"separation-learning", PatternSeparationLearningTest},
        {"separation-retrieval", PatternSeparationRetrievalTest},
        {"vision-test", VisionTestTest},
    };
}

}
