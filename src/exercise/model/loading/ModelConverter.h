/*
 * Declares the conversions that loading runs in order: records become stimuli, the stimuli are
 * gathered in a set, and the set together with its record becomes a selector. The overload is
 * chosen by the record's type, which also lets generic code deduce the stimulus type from a
 * record. Face-name sets have two named functions instead, because one record type serves both
 * learning and retrieval.
 */
#pragma once

#include "exercise/model/paradigms/ParadigmSteps.h"
#include "exercise/model/selectors/DigitSymbolStimulusSelector.h"

/// Turns the backend's records into stimuli and selectors. One that lacks a value raises.
namespace Quorvane::Veltaro::ModelConverter {

/// Raises NotImplementedException for a paradigm without images.
QString GetImageUrl(ParadigmType paradigmType, int id, const QString& imageVersion = "image");

std::shared_ptr<DigitSymbolStimulus> Convert(const Api::DigitSymbolStimulusResponse& record);
std::shared_ptr<FadeStimulus> Convert(const Api::FadeStimulusResponse& record);
std::shared_ptr<PatternCompletionStimulus> Convert(const Api::PatternCompletionStimulusResponse& record);
std::shared_ptr<PatternSeparationStimulus> Convert(const Api::PatternSeparationStimulusResponse& record);
std::shared_ptr<RepeatedLearningStimulus> Convert(const Api::RepeatedLearningStimulusResponse& record);
// Lenient about sex, age and the text of the name, which fall back to defaults; the ids and the
// name record are required.
std::shared_ptr<FaceNameStimulus> Convert(const Api::FaceNameStimulusWithNameResponse& record);
std::shared_ptr<VisionTestStimulus> Convert(const Api::VisionTestStimulusResponse& record);

/// These selectors are yet to be initialised.
SelectorPtr<DigitSymbolStimulus> Convert(
    const Api::DigitSymbolStimuliSetResponse& record, SetPtr<DigitSymbolStimulus> set);
SelectorPtr<FadeStimulus> Convert(const Api::LearningFadeStimuliSetResponse& record, SetPtr<FadeStimulus> set);
// The seen set comes first. Both sets have the same type, so swapped arguments would compile and
// turn the answers round.
SelectorPtr<FadeStimulus> Convert(
    const Api::RetrievalFadeStimuliSetResponse& record, SetPtr<FadeStimulus> seenSet, SetPtr<FadeStimulus> notSeenSet);
SelectorPtr<PatternCompletionStimulus> Convert(
    const Api::PatternCompletionStimuliSetResponse& record, SetPtr<PatternCompletionStimulus> set);
// The level in the record, not the paradigm type, decides which selector is made.
SelectorPtr<PatternSeparationStimulus> Convert(
    const Api::PatternSeparationStimuliSetResponse& record, SetPtr<PatternSeparationStimulus> set);
SelectorPtr<VisionTestStimulus> Convert(
    const Api::VisionTestStimuliSetResponse& record, SetPtr<VisionTestStimulus> set);
SelectorPtr<FaceNameStimulus> ConvertForLearning(
    const Api::FaceNameStimuliSetWithNamesResponse& record, SetPtr<FaceNameStimulus> set);
SelectorPtr<FaceNameStimulus> ConvertForRetrieval(
    const Api::FaceNameStimuliSetWithNamesResponse& record, SetPtr<FaceNameStimulus> set);

/// Initialised already. Null when the vector does not fit the set.
SelectorPtr<RepeatedLearningStimulus> ConvertSetToRepeatedLearningSelector(
    const Api::RepeatedLearningStimuliSetResponse& record, SetPtr<RepeatedLearningStimulus> set,
    const Api::List<Api::RepeatedLearningVectorResponse>& vectorResponses, int variant);

}
