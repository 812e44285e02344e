/*
 * Lists the JSON expected for the records used to author assignments, stimuli sets, steps and
 * questions, one ExpectWireForm call per type. The member order in each string matters as much as
 * the names: enums come first, then the other members in a fixed order. Many types come in
 * families, such as create, update, template and response, which differ by one or two members, so
 * a change to one usually calls for a look at its siblings. The optional second string lists
 * members by their C++ names, as in the account records.
 */
#include "rest/records/authoring/AssignmentAuthoring.h"
#include "rest/records/authoring/DigitSymbolAuthoring.h"
#include "rest/records/authoring/FaceNameAuthoring.h"
#include "rest/records/authoring/FadeAuthoring.h"
#include "rest/records/authoring/PatternCompletionAuthoring.h"
#include "rest/records/authoring/PatternSeparationAuthoring.h"
#include "rest/records/authoring/QuestionCommands.h"
#include "rest/records/authoring/QuestionLocalizations.h"
#include "rest/records/authoring/QuestionSteps.h"
#include "rest/records/authoring/QuestionTemplates.h"
#include "rest/records/authoring/RepeatedLearningAuthoring.h"
#include "rest/records/authoring/VisionTestAuthoring.h"
#include "rest/records/wire/WireForm.h"

namespace Quorvane::Veltaro::Api {

// In the assignment records both enums lead, ahead of the title and, in the response, even ahead
// of the id. The waiting period is held as text, so "a" is accepted and no duration is parsed.
TEST(WireFormTest, Authoring)
{
    // clang-format off
    ExpectWireForm<CreateAssignmentRequest>(
        R"({"schedulingStrategy":"WhenPreviousAvailable","category":"VisionTest","title":"a","scheduleId":1,)"
        R"("dependsOnAssignmentId":1,"waitingPeriod":"a","trackTitle":"a"})");
    // Unlike the create request, the update has no scheduleId, so it offers no way to move an
    // assignment to another schedule.
    ExpectWireForm<UpdateAssignmentRequest>(
        R"({"schedulingStrategy":"WhenPreviousAvailable","category":"VisionTest","title":"a",)"
        R"("dependsOnAssignmentId":1,"waitingPeriod":"a","trackTitle":"a"})");
    // The response has scheduleId again and adds the id. It uses a different category from the two
    // requests, so a second enumerator name is covered as well.
    ExpectWireForm<AssignmentResponse>(
        R"({"schedulingStrategy":"WhenPreviousAvailable","category":"RepeatedLearning","id":1,"title":"a",)"
        R"("scheduleId":1,"dependsOnAssignmentId":1,"waitingPeriod":"a","trackTitle":"a"})");
    // Creating a set from a template takes a name and nothing else in the body. The FaceName, PC,
    // PS, learning Fade and VisionTest counterparts have this same shape.
    ExpectWireForm<CreateDigitSymbolStimuliSetFromTemplateRequest>(R"({"name":"a"})", "Name");
    // The gesture is listed in the second string but the name is not, so a stimulus may go unnamed
    // while its gesture may not be missing.
    ExpectWireForm<UpsertDigitSymbolStimulusRequest>(R"({"name":"a","gesture":{}})", "Gesture");
    // The ids are nullable, and the null after 1 has to keep its place in the list. Dropping it
    // would shorten the list and shift whatever follows.
    ExpectWireForm<UpsertDigitSymbolStimuliSetTemplateRequest>(
        R"({"stimuliIds":[1,null],"order":1,"stepDuration":"a","isRandomized":true,"retrievalStepDuration":"a"})");
    // This step request names its stimuli set in the body, which the step requests of the other
    // test kinds below do not.
    ExpectWireForm<CreateDigitSymbolStepRequest>(
        R"({"phase":"Retrieval","stimuliSetId":1,"order":1,"showDirectFeedback":true})");
    // Template responses repeat the members of their upsert request with the id added, so a member
    // added to one belongs in the other too.
    ExpectWireForm<DigitSymbolStimuliSetTemplateResponse>(
        R"({"id":1,"stimuliIds":[1,null],"order":1,"stepDuration":"a","isRandomized":true,)"
        R"("retrievalStepDuration":"a"})");
    ExpectWireForm<CreateFaceNameStimuliSetFromTemplateRequest>(R"({"name":"a"})", "Name");
    ExpectWireForm<UpsertFaceNameStimulusRequest>(R"({"age":"Older","sex":"Female","title":"a"})");
    // The id comes third because the two enums are written before it.
    ExpectWireForm<FaceNameStimulusResponse>(R"({"age":"Older","sex":"Female","id":1,"title":"a"})");
    ExpectWireForm<UpsertFaceNameStimuliSetTemplateRequest>(
        R"({"stimuliIds":[1,null],"order":1,"answerTime":"a","memorizationTime":"a","distractionTime":"a",)"
        R"("isRandomized":true})");
    // Name and language code are both listed, while age and sex are not and may therefore be left
    // unset.
    ExpectWireForm<UpsertNamesPoolItemRequest>(
        R"({"age":"Older","sex":"Female","name":"a","languageCode":"a"})", "Name,LanguageCode");
    // This is the one response here with a second string; the others are given without listed
    // members.
    ExpectWireForm<NamesPoolItemResponse>(
        R"({"age":"Older","sex":"Female","id":1,"name":"a","languageCode":"a"})", "Name,LanguageCode");
    // Two enums lead this request, the phase and the run number. Run2 is sent by name, like any
    // other enum, not as the number 2.
    ExpectWireForm<CreateFaceNameStepsRequest>(
        R"({"phase":"Retrieval","runNumber":"Run2","order":1,"showDirectFeedback":true})");
    // The key stimuli holds plain ids in this request. The response below uses the same key for
    // whole records, so the two element types must not be swapped.
    ExpectWireForm<CreateFaceNameStimuliSetRequest>(
        R"({"name":"a","stimuli":[1,null],"answerTime":"a","memorizationTime":"a","distractionTime":"a",)"
        R"("isRandomized":true})", "Name");
    // Here stimuli is a list of records, written as [{}], and it comes before the id. The
    // templateId sits next to the assignmentId, so a set can refer to both.
    ExpectWireForm<FaceNameStimuliSetResponse>(
        R"({"stimuli":[{}],"id":1,"name":"a","assignmentId":1,"templateId":1,"answerTime":"a",)"
        R"("memorizationTime":"a","distractionTime":"a","isRandomized":true})");
    // Templates call their id list stimuliIds, not stimuli as the sets do.
    ExpectWireForm<FaceNameStimuliSetTemplateResponse>(
        R"({"id":1,"stimuliIds":[1,null],"order":1,"answerTime":"a","memorizationTime":"a","distractionTime":"a",)"
        R"("isRandomized":true})");
    ExpectWireForm<CreateFadeStepsRequest>(R"({"order":1,"showDirectFeedback":true})");
    ExpectWireForm<CreateLearningFadeStimuliSetFromTemplateRequest>(R"({"name":"a"})", "Name");
    // A retrieval set refers to a learning set through its id. That id is not in the second
    // string, so leaving it out is not refused on construction; the name is the listed member.
    ExpectWireForm<CreateRetrievalFadeStimuliSetFromTemplateRequest>(
        R"({"learningFadeStimuliSetId":1,"name":"a"})", "Name");
    // Modify and create, further down, have the same two members but are separate types. Neither
    // lists a required member.
    ExpectWireForm<ModifyFadeStimulusRequest>(R"({"sceneType":"Outside","name":"a"})");
    ExpectWireForm<UpsertFadeStimuliSetTemplateRequest>(
        R"({"phase":"Retrieval","stimuliIds":[1,null],"order":1,"answerTime":"a","isRandomized":true})");
    // The phase precedes the id, in keeping with the rule that enums lead.
    ExpectWireForm<FadeStimuliSetTemplateResponse>(
        R"({"phase":"Retrieval","id":1,"stimuliIds":[1,null],"order":1,"answerTime":"a","isRandomized":true})");
    ExpectWireForm<CreateFadeStimulusRequest>(R"({"sceneType":"Outside","name":"a"})");
    // The id list has a third spelling here, fadeStimuliIds. Since unknown keys are ignored on
    // reading, a wrong one would cause no error and just leave the list unset.
    ExpectWireForm<CreateLearningFadeStimuliSetRequest>(
        R"({"name":"a","fadeStimuliIds":[1,null],"answerTime":"a","isRandomized":true})", "Name");
    ExpectWireForm<CreateRetrievalFadeStimuliSetRequest>(
        R"({"learningFadeStimuliSetId":1,"name":"a","fadeStimuliIds":[1,null],"answerTime":"a","isRandomized":true})", "Name");
    ExpectWireForm<CreatePCStimuliSetFromTemplateRequest>(R"({"name":"a"})", "Name");
    // Both positions are listed and the name is not. Empty objects are enough for them: a position
    // has to be present, but its own coordinates may be unset.
    ExpectWireForm<UpsertPatternCompletionStimulusRequest>(
        R"({"name":"a","objectAPosition":{},"objectBPosition":{}})", "ObjectAPosition,ObjectBPosition");
    // There are two answer times, one for the retrieval phase and a general one. They are
    // independent members with similar names, so take care not to fill one from the other.
    ExpectWireForm<UpsertPatternCompletionStimuliSetTemplateRequest>(
        R"({"stimuliIds":[1,null],"order":1,"retrievalPhaseAnswerTime":"a","answerTime":"a","memorizationTime":"a",)"
        R"("distractionTime":"a","isRandomized":true})");
    ExpectWireForm<PatternCompletionStimuliSetTemplateResponse>(
        R"({"id":1,"stimuliIds":[1,null],"order":1,"retrievalPhaseAnswerTime":"a","answerTime":"a",)"
        R"("memorizationTime":"a","distractionTime":"a","isRandomized":true})");
    ExpectWireForm<CreatePCStepsRequest>(R"({"phase":"Retrieval","order":1,"showDirectFeedback":true})");
    // The direct request uses the key stimuli for its ids, like the FaceName one, while the
    // template above uses stimuliIds.
    ExpectWireForm<CreatePCStimuliSetRequest>(
        R"({"name":"a","stimuli":[1,null],"retrievalPhaseAnswerTime":"a","answerTime":"a","memorizationTime":"a",)"
        R"("distractionTime":"a","isRandomized":true})", "Name");
    // No phase here, in contrast to the PC step request above; the order and the feedback flag are
    // the whole body.
    ExpectWireForm<CreatePSStepsRequest>(R"({"order":1,"showDirectFeedback":true})");
    ExpectWireForm<CreatePSStimuliSetFromTemplateRequest>(R"({"name":"a"})", "Name");
    // Two enums lead, and the areas form a list of records. No member is listed, so a stimulus
    // without areas can be constructed.
    ExpectWireForm<UpsertPatternSeparationStimulusRequest>(
        R"({"stimulusType":"Room","displayMode":"AlwaysSame","name":"a","areas":[{}]})");
    // The level is an enum, sent as Level2, and is part of the template and also of the directly
    // created set below.
    ExpectWireForm<UpsertPatternSeparationStimuliSetTemplateRequest>(
        R"({"level":"Level2","stimuliIds":[1,null],"order":1,"answerTime":"a","memorizationTime":"a",)"
        R"("distractionTime":"a","isRandomized":true})");
    ExpectWireForm<PatternSeparationStimuliSetTemplateResponse>(
        R"({"level":"Level2","id":1,"stimuliIds":[1,null],"order":1,"answerTime":"a","memorizationTime":"a",)"
        R"("distractionTime":"a","isRandomized":true})");
    ExpectWireForm<CreatePSStimuliSetRequest>(
        R"({"level":"Level2","name":"a","stimuli":[1,null],"answerTime":"a","memorizationTime":"a",)"
        R"("distractionTime":"a","isRandomized":true})", "Name");
    // The step is fractional, so it needs a floating-point type; an integer member could not hold
    // 0.5.
    ExpectWireForm<NumberAnswerSettings>(
        R"({"presentationType":"MonthPicker","step":0.5,"answerRange":{},"placeholderText":"a"})");
    // The time has its own placeholder beside the general one, and the range is a nested record as
    // in the number settings.
    ExpectWireForm<DateTimeAnswerSettingsRequest>(
        R"({"presentationType":"DayMonth","timePlaceholderText":"a","answerRange":{},"placeholderText":"a"})");
    // The question commands share one shape: settings, text and short name are listed, while
    // description and localizations may be missing. What varies between the kinds is the type
    // behind settings, which the empty object here does not show.
    ExpectWireForm<AddNumberQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","description":{},"localizations":[{}]})", "Settings,Text,ShortName");
    // An update has the members of its add command plus the version, which comes first and is
    // listed too. An update built without a version is therefore refused.
    ExpectWireForm<UpdateNumberQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName");
    ExpectWireForm<AddTextQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","description":{},"localizations":[{}]})", "Settings,Text,ShortName");
    ExpectWireForm<UpdateTextQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName");
    ExpectWireForm<AddTimeQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","description":{},"localizations":[{}]})", "Settings,Text,ShortName");
    ExpectWireForm<UpdateTimeQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName");
    ExpectWireForm<AddMultipleChoiceQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","description":{},"localizations":[{}]})", "Settings,Text,ShortName");
    ExpectWireForm<UpdateMultipleChoiceQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName");
    // The date-time pair is named Request instead of Command, yet has the same members and the
    // same listed names as the commands above.
    ExpectWireForm<CreateDateTimeQuestionRequest>(
        R"({"settings":{},"text":"a","shortName":"a","description":{},"localizations":[{}]})", "Settings,Text,ShortName");
    ExpectWireForm<UpdateDateTimeQuestionRequest>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName");
    // Only a summary of a question: its kind, id and text. The kind leads because it is an enum.
    ExpectWireForm<QuestionsListItem>(R"({"answerType":"Time","id":1,"text":"a"})");
    // The Info and Response forms use different keys for matching content: answersInformation and
    // description here, answersLocalization and questionDescription below. Unknown keys are
    // skipped on reading, so mixing them up would lose the content without an error.
    ExpectWireForm<QuestionLocalizationInfoAnswerSettingsLocalization>(
        R"({"answersInformation":{},"languageCode":"a","text":"a","description":{}})");
    // The response also carries the questionId, which the Info form lacks.
    ExpectWireForm<QuestionLocalizationResponseAnswerSettingsLocalization>(
        R"({"answersLocalization":{},"questionId":1,"languageCode":"a","text":"a","questionDescription":{}})");
    // The same two shapes recur for date-time and multiple-choice localizations; just the nested
    // type differs, so the keys have to stay equal across the three pairs.
    ExpectWireForm<QuestionLocalizationInfoDateTimeAnswerSettingsLocalization>(
        R"({"answersInformation":{},"languageCode":"a","text":"a","description":{}})");
    ExpectWireForm<QuestionLocalizationResponseDateTimeAnswerSettingsLocalization>(
        R"({"answersLocalization":{},"questionId":1,"languageCode":"a","text":"a","questionDescription":{}})");
    ExpectWireForm<QuestionLocalizationInfoMultipleChoiceAnswersLocalization>(
        R"({"answersInformation":{},"languageCode":"a","text":"a","description":{}})");
    ExpectWireForm<QuestionLocalizationResponseMultipleChoiceAnswersLocalization>(
        R"({"answersLocalization":{},"questionId":1,"languageCode":"a","text":"a","questionDescription":{}})");
    ExpectWireForm<AnswerSettingsLocalization>(R"({"placeholderText":"a"})");
    // The time placeholder is written before the general one, the same order as in the date-time
    // settings above.
    ExpectWireForm<DateTimeAnswerSettingsLocalization>(R"({"timePlaceholderText":"a","placeholderText":"a"})");
    ExpectWireForm<MultipleChoiceAnswersLocalization>(R"({"choices":[{}],"groups":[{}]})");
    // The id is text here, not a number like most ids in these records, and it comes after the
    // text. Both members are listed, since a translation without an id could not be matched to its
    // option.
    ExpectWireForm<AnswerOptionLocalization>(R"({"text":"a","id":"a"})", "Text,Id");
    ExpectWireForm<AnswersGroupLocalization>(R"({"title":"a","id":"a"})", "Title,Id");
    // Creating a step names the assignment it belongs to; the update request below does not, so a
    // step cannot change its assignment that way.
    ExpectWireForm<CreateQuestionStepRequest>(
        R"({"assignmentId":1,"questionId":1,"order":1,"showDirectFeedback":true})");
    // The variant with a dependency adds one member at the front and lists it. A step without a
    // dependency uses the plain request above.
    ExpectWireForm<CreateQuestionStepRequestMultipleChoiceDependencyViewModel>(
        R"({"dependency":{},"assignmentId":1,"questionId":1,"order":1,"showDirectFeedback":true})", "Dependency");
    ExpectWireForm<UpdateQuestionStepRequest>(R"({"questionId":1,"order":1,"showDirectFeedback":true})");
    // In the update the dependency is not listed, unlike in the create variant, so it may be left
    // unset.
    ExpectWireForm<UpdateQuestionStepRequestMultipleChoiceDependencyViewModel>(
        R"({"dependency":{},"questionId":1,"order":1,"showDirectFeedback":true})");
    // In the response the dependency comes last, not first as in the requests.
    ExpectWireForm<QuestionStepResponse>(R"({"id":1,"assignmentId":1,"questionId":1,"order":1,"dependency":{}})");
    // Template questions follow the plain question commands with a templateId added after the
    // short name. It is listed as well, so a command without its template is refused.
    ExpectWireForm<AddNumberTemplateQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","templateId":1,"description":{},"localizations":[{}]})", "Settings,Text,ShortName,TemplateId");
    // The template updates combine both additions, with the version in front and the templateId
    // after the short name, which gives them five listed members.
    ExpectWireForm<UpdateNumberTemplateQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("templateId":1,"description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName,TemplateId");
    ExpectWireForm<AddTextTemplateQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","templateId":1,"description":{},"localizations":[{}]})", "Settings,Text,ShortName,TemplateId");
    ExpectWireForm<UpdateTextTemplateQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("templateId":1,"description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName,TemplateId");
    ExpectWireForm<AddTimeTemplateQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","templateId":1,"description":{},"localizations":[{}]})", "Settings,Text,ShortName,TemplateId");
    ExpectWireForm<UpdateTimeTemplateQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("templateId":1,"description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName,TemplateId");
    ExpectWireForm<AddMultipleChoiceTemplateQuestionCommand>(
        R"({"settings":{},"text":"a","shortName":"a","templateId":1,"description":{},"localizations":[{}]})", "Settings,Text,ShortName,TemplateId");
    ExpectWireForm<UpdateMultipleChoiceTemplateQuestionCommand>(
        R"({"version":"00000000-0000-0000-0000-000000000001","settings":{},"text":"a","shortName":"a",)"
        R"("templateId":1,"description":{},"localizations":[{}]})", "Version,Settings,Text,ShortName,TemplateId");
    // Upsert and create have the same single member, and both list it.
    ExpectWireForm<UpsertQuestionSetTemplateRequest>(R"({"category":"a"})", "Category");
    ExpectWireForm<CreateQuestionSetTemplateRequest>(R"({"category":"a"})", "Category");
    ExpectWireForm<QuestionSetTemplateCategoryResponse>(R"({"category":"a"})");
    // Here answersInformation is plain text, while the localization records above use the same key
    // for a nested object. The descriptions are likewise two flat strings and not a nested record.
    ExpectWireForm<QuestionSetTemplateItemResponse>(
        R"({"answerType":"Time","id":1,"templateId":1,"text":"a","shortName":"a","shortDescription":"a",)"
        R"("longDescription":"a","answersInformation":"a","createdById":1})");
    // The category follows the items and is a string, not an enum as in the assignment records;
    // otherwise it would come first.
    ExpectWireForm<QuestionSetTemplateResponse>(R"({"id":1,"items":[{}],"category":"a","createdById":1})");
    // This stimulus resembles the PS one but has no display mode, and adds a flag marking training
    // stimuli.
    ExpectWireForm<UpsertRepeatedLearningStimulusRequest>(
        R"({"stimulusType":"Room","name":"a","areas":[{}],"trainingStimulus":true})");
    // Same body as the Fade and PS step requests, though each has its own type.
    ExpectWireForm<CreateVisionTestStepsRequest>(R"({"order":1,"showDirectFeedback":true})");
    ExpectWireForm<CreateVisionTestStimuliSetFromTemplateRequest>(R"({"name":"a"})", "Name");
    // The name is not listed here, whereas creating a set from a template, one call earlier, does
    // list it.
    ExpectWireForm<UpsertVisionTestStimulusRequest>(R"({"name":"a"})");
    // This template has one time, answerTime, and neither a memorization nor a distraction time as
    // the FaceName, PC and PS templates do.
    ExpectWireForm<UpsertVisionTestStimuliSetTemplateRequest>(
        R"({"stimuliIds":[1,null],"order":1,"answerTime":"a","isRandomized":true})");
    ExpectWireForm<VisionTestStimuliSetTemplateResponse>(
        R"({"id":1,"stimuliIds":[1,null],"order":1,"answerTime":"a","isRandomized":true})");
    ExpectWireForm<CreateVisionTestStimulusRequest>(R"({"name":"a"})");
    // clang-format on
}

}
