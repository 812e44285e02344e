/*
 * Converts backend records into stimuli, and stimulus sets into the selectors that hand those
 * stimuli to the steps. A stimulus conversion checks the id and, where the paradigm has pictures,
 * builds their addresses through GetImageUrl. A set conversion creates a selector over a set whose
 * stimuli are already converted, then adds overwrites for times and, in some paradigms, for the
 * split between two kinds of trial. Whatever is read through Required raises when absent, so gaps
 * show during loading. Only the repeated-learning conversion also initialises its selector; the
 * others leave that to the caller.
 */
#include "exercise/model/loading/ModelConverter.h"

#include "exercise/model/selectors/FaceNameDistractionOverwrite.h"
#include "exercise/model/selectors/PatternSeparation2StimulusSelector.h"
#include "exercise/model/selectors/RepeatedLearningStimulusSelector.h"
#include "exercise/model/selectors/RetrievalHasSeenStimulusSelector.h"
#include "rest/client/Configuration.h"

namespace Quorvane::Veltaro::ModelConverter {
namespace {

constexpr float HalfAndHalf = 0.5f;
constexpr auto ImageA = "images/ImageA";
constexpr auto ImageB = "images/ImageB";

// Both fade paradigms share a word, and so do both pattern-separation levels, so a caller may pass
// either one of a pair and get the same address. A paradigm that is not listed raises, as
// DigitSymbol does.
const char* PathWord(ParadigmType type)
{
    switch (type) {
    case ParadigmType::VisionTest:
        return "vision-test";
    case ParadigmType::FadeLearning:
    case ParadigmType::FadeRetrieval:
        return "fade";
    case ParadigmType::PatternSeparationLevel1:
    case ParadigmType::PatternSeparationLevel2:
        return "pattern-separation";
    case ParadigmType::PatternCompletion:
        return "pattern-completion";
    case ParadigmType::FaceName:
        return "face-name";
    case ParadigmType::RepeatedLearning:
        return "repeated-learning";
    default:
        throw NotImplementedException(Format("{0} has no images.", type));
    }
}

int IdOf(const auto& record)
{
    return Required(record.Id(), "Id");
}

ImageInfoPtr ImageOf(ParadigmType type, const auto& record, const char* version = "image")
{
    return DynamicImageInfo::Create(GetImageUrl(type, IdOf(record), version));
}

/// An incomplete point would otherwise raise only when a tap is measured against it, and cost that answer.
const Api::List<Api::Polygon>& Complete(const Api::List<Api::Polygon>& areas)
{
    // ToVector2 is called only so that it can raise here. Its results are dropped and the same
    // list is handed back, which lets the check wrap an argument in place.
    for (const Api::Polygon& area : areas)
        std::ranges::for_each(ItemsOf(area.Points()), &Api::NormalizedPoint::ToVector2);
    return areas;
}

// The part that pattern separation and repeated learning have in common. The two images have the
// same type, so swapping A and B would compile and go unnoticed.
ChangeStimulus ToChangeStimulus(ParadigmType type, const auto& record)
{
    return {{{IdOf(record)}, ImageOf(type, record, ImageA), ImageOf(type, record, ImageB)},
        Required(record.StimulusType(), "StimulusType"), Complete(ItemsOf(record.Areas()))};
}

// The pack follows the four common arguments, for a selector whose constructor takes more, as the
// repeated-learning one takes its variant.
template <class TSelector>
std::shared_ptr<TSelector> NewSelector(const auto& record, auto set, auto... more)
{
    return std::make_shared<TSelector>(
        IdOf(record), std::move(set), false, Required(record.IsRandomized(), "IsRandomized"), more...);
}

// Two things can fail: a missing text raises in Required, and a text that does not parse raises
// ExerciseLoadException. Because Required comes first, the text can be dereferenced in the second
// message.
template <class TOverwrite>
OverwritePtr Time(const std::optional<QString>& text, const char* name)
{
    const auto time = TimeSpan::TryParse(Required(text, name));
    if (!time)
        throw ExerciseLoadException(Format("The {0} of a stimulus set is no time: '{1}'", name, *text));
    return std::make_shared<TOverwrite>(*time);
}

OverwritePtr AnswerTime(const auto& record)
{
    return Time<AnswerTimeOverwrite>(record.AnswerTime(), "AnswerTime");
}

OverwritePtr MemorizationTime(const auto& record)
{
    return Time<MemorizationTimeOverwrite>(record.MemorizationTime(), "MemorizationTime");
}

void AddAllTimes(StimulusSelectorBase& selector, const auto& record)
{
    selector.AddSettings(AnswerTime(record));
    selector.AddSettings(MemorizationTime(record));
    selector.AddSettings(Time<DistractionTimeOverwrite>(record.DistractionTime(), "DistractionTime"));
}

// Passes the share and the number of stimuli it applies to: a record with 20 stimuli gives 0.5 and
// 20. The number comes from the record's own list, not from the converted set.
template <class TOverwrite>
OverwritePtr HalfOfEach(const auto& record)
{
    return std::make_shared<TOverwrite>(HalfAndHalf, static_cast<int>(ItemsOf(record.Stimuli()).size()));
}

// Reads no distraction time; the retrieval conversion adds an overwrite of its own for that.
void AddFaceTimes(StimulusSelectorBase& selector, const Api::FaceNameStimuliSetWithNamesResponse& record)
{
    selector.AddSettings(MemorizationTime(record));
    selector.AddSettings(AnswerTime(record));
}

}

QString GetImageUrl(ParadigmType paradigmType, int id, const QString& imageVersion)
{
    // PatternCompletion with id 7 and version "scenes/Full" gives
    // "/api/v1/paradigms/pattern-completion/7/scenes/Full" after the base path. The base path is
    // read on each call, so addresses built earlier keep the one they were built with.
    return Format("{0}/api/v1/paradigms/{1}/{2}/{3}", Api::Configuration::Default()->BasePath(), PathWord(paradigmType),
        id, imageVersion);
}

std::shared_ptr<DigitSymbolStimulus> Convert(const Api::DigitSymbolStimulusResponse& record)
{
    const auto stimulus = std::make_shared<DigitSymbolStimulus>();
    stimulus->Id = IdOf(record);
    stimulus->SetSymbol(Required(record.Gesture(), "Gesture"));
    return stimulus;
}

std::shared_ptr<FadeStimulus> Convert(const Api::FadeStimulusResponse& record)
{
    // Any scene type other than Inside becomes Outside; a missing one raises.
    const bool isInside = Required(record.SceneType(), "SceneType") == Api::Enums::SceneType::Inside;
    // FadeLearning serves retrieval stimuli too, as both paradigms have the same path word.
    return std::make_shared<FadeStimulus>(FadeStimulus{{IdOf(record)}, ImageOf(ParadigmType::FadeLearning, record),
        isInside ? FadeLearningAnswer::Inside : FadeLearningAnswer::Outside});
}

std::shared_ptr<PatternCompletionStimulus> Convert(const Api::PatternCompletionStimulusResponse& record)
{
    const auto image = [&](const char* version) { return ImageOf(ParadigmType::PatternCompletion, record, version); };
    // The six images are matched to members by position: full scene, empty scene, object A, object
    // B, then object C for learning and for retrieval. Keep this order in step with the struct.
    return std::make_shared<PatternCompletionStimulus>(PatternCompletionStimulus{{IdOf(record)}, image("scenes/Full"),
        image("scenes/Empty"), image("objects/ObjectA"), image("objects/ObjectB"), image("objects/ObjectCLearning"),
        image("objects/ObjectCRetrieval"), Required(record.ObjectAPosition(), "ObjectAPosition").ToVector2(),
        Required(record.ObjectBPosition(), "ObjectBPosition").ToVector2()});
}

std::shared_ptr<PatternSeparationStimulus> Convert(const Api::PatternSeparationStimulusResponse& record)
{
    // Level 1 stands for both levels here, since only the path word depends on it.
    return std::make_shared<PatternSeparationStimulus>(
        PatternSeparationStimulus{ToChangeStimulus(ParadigmType::PatternSeparationLevel1, record),
            Required(record.DisplayMode(), "DisplayMode")});
}

std::shared_ptr<RepeatedLearningStimulus> Convert(const Api::RepeatedLearningStimulusResponse& record)
{
    // The training flag is passed on as it is, without Required, unlike the stimulus type and the
    // areas.
    return std::make_shared<RepeatedLearningStimulus>(
        RepeatedLearningStimulus{ToChangeStimulus(ParadigmType::RepeatedLearning, record), record.TrainingStimulus()});
}

std::shared_ptr<FaceNameStimulus> Convert(const Api::FaceNameStimulusWithNameResponse& record)
{
    using Api::Enums::Age, Api::Enums::Sex;
    // The name record and its id must be there, while a missing text becomes an empty name.
    const Api::NameResponse& name = Required(record.Name(), "Name");
    // A missing age counts as MidAge as well, because an empty optional differs from both Young
    // and Older. This also keeps the dereference below valid: it is reached only when the age is
    // one of those two.
    const bool isMidAge = record.Age() != Age::Young && record.Age() != Age::Older;
    return std::make_shared<FaceNameStimulus>(
        FaceNameStimulus{{IdOf(record)}, ImageOf(ParadigmType::FaceName, record), name.Name().value_or(""), IdOf(name),
            record.Sex() == Sex::Male ? Sex::Male : Sex::Female, isMidAge ? Age::MidAge : *record.Age()});
}

std::shared_ptr<VisionTestStimulus> Convert(const Api::VisionTestStimulusResponse& record)
{
    const int id = IdOf(record);
    return std::make_shared<VisionTestStimulus>(
        id, GetImageUrl(ParadigmType::VisionTest, id, ImageA), GetImageUrl(ParadigmType::VisionTest, id, ImageB));
}

SelectorPtr<DigitSymbolStimulus> Convert(
    const Api::DigitSymbolStimuliSetResponse& record, SetPtr<DigitSymbolStimulus> set)
{
    const auto selector = NewSelector<DigitSymbolStimulusSelector>(record, std::move(set));
    // This paradigm's record gives the time to answer as a step duration, which is why AnswerTime
    // is not used.
    selector->AddSettings(Time<AnswerTimeOverwrite>(record.StepDuration(), "StepDuration"));
    return selector;
}

SelectorPtr<FadeStimulus> Convert(const Api::LearningFadeStimuliSetResponse& record, SetPtr<FadeStimulus> set)
{
    const auto selector = NewSelector<DefaultStimulusSelector<FadeStimulus>>(record, std::move(set));
    selector->AddSettings(AnswerTime(record));
    return selector;
}

SelectorPtr<FadeStimulus> Convert(
    const Api::RetrievalFadeStimuliSetResponse& record, SetPtr<FadeStimulus> seenSet, SetPtr<FadeStimulus> notSeenSet)
{
    // NewSelector does not fit, as it takes a single set and reads IsRandomized from the record.
    // Here there are two sets and both flags are fixed.
    const auto selector = std::make_shared<RetrievalHasSeenStimulusSelector<FadeStimulus>>(
        IdOf(record), std::move(seenSet), std::move(notSeenSet), false, true);
    selector->AddSettings(AnswerTime(record));
    return selector;
}

SelectorPtr<PatternCompletionStimulus> Convert(
    const Api::PatternCompletionStimuliSetResponse& record, SetPtr<PatternCompletionStimulus> set)
{
    const auto selector = NewSelector<DefaultStimulusSelector<PatternCompletionStimulus>>(record, std::move(set));
    AddAllTimes(*selector, record);
    selector->AddSettings(HalfOfEach<PatternCompletionQuestionSettingOverwrite>(record));
    return selector;
}

SelectorPtr<PatternSeparationStimulus> Convert(
    const Api::PatternSeparationStimuliSetResponse& record, SetPtr<PatternSeparationStimulus> set)
{
    // Anything but Level1 gets the PatternSeparation2 selector. Both branches must convert to one
    // pointer type, so the one selector class has to stay derived from the other.
    const auto selector = record.Level() == Api::Enums::Level::Level1
        ? NewSelector<DefaultStimulusSelector<PatternSeparationStimulus>>(record, set)
        : NewSelector<PatternSeparation2StimulusSelector>(record, set);
    AddAllTimes(*selector, record);
    selector->AddSettings(HalfOfEach<PatternSeparationIsSameImageOverwrite>(record));
    return selector;
}

SelectorPtr<VisionTestStimulus> Convert(const Api::VisionTestStimuliSetResponse& record, SetPtr<VisionTestStimulus> set)
{
    const auto selector = NewSelector<DefaultStimulusSelector<VisionTestStimulus>>(record, std::move(set));
    selector->AddSettings(HalfOfEach<VisionTestIsSameImageOverwrite>(record));
    selector->AddSettings(AnswerTime(record));
    return selector;
}

SelectorPtr<FaceNameStimulus> ConvertForLearning(
    const Api::FaceNameStimuliSetWithNamesResponse& record, SetPtr<FaceNameStimulus> set)
{
    // The final true stands where NewSelector passes IsRandomized, so a learning set is randomized
    // whatever its record says.
    const auto selector =
        std::make_shared<DefaultStimulusSelector<FaceNameStimulus>>(IdOf(record), std::move(set), false, true);
    AddFaceTimes(*selector, record);
    return selector;
}

SelectorPtr<FaceNameStimulus> ConvertForRetrieval(
    const Api::FaceNameStimuliSetWithNamesResponse& record, SetPtr<FaceNameStimulus> set)
{
    const auto selector = std::make_shared<FaceNameRetrievalStimulusSelector>(IdOf(record), std::move(set), false);
    AddFaceTimes(*selector, record);
    // This overwrite is made from the finished selector, so it has to come last.
    selector->AddSettings(std::make_shared<FaceNameDistractionOverwrite>(*selector));
    return selector;
}

SelectorPtr<RepeatedLearningStimulus> ConvertSetToRepeatedLearningSelector(
    const Api::RepeatedLearningStimuliSetResponse& record, SetPtr<RepeatedLearningStimulus> set,
    const Api::List<Api::RepeatedLearningVectorResponse>& vectorResponses, int variant)
{
    const auto selector = NewSelector<RepeatedLearningStimulusSelector>(record, std::move(set), variant);
    AddAllTimes(*selector, record);
    // The flags below are asked of an initialised selector, so this must stay ahead of them. The
    // caller must then assign the selector without initialising it again.
    selector->Initialize(variant);
    const auto flags = selector->OrderIsSameSettings(vectorResponses);
    if (!flags)
        return nullptr;
    // The same-image flags come from the vector, one by one, so no half-and-half share is used and
    // the count is that of the flags.
    selector->AddSettings(
        std::make_shared<RepeatedLearningIsSameImageOverwrite>(*flags, static_cast<int>(flags->size()), 0.0f));
    return selector;
}

}
