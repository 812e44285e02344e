#pragma once

/// Every endpoint group that Swagger hands out.
// clang-format off
#define VELTARO_API_GROUPS(X) \
    X(AssignmentsApi) \
    X(AuthorizationApi) \
    X(BookmarksApi) \
    X(DigitSymbolAnswersApi) \
    X(DigitSymbolStepsApi) \
    X(DigitSymbolStimuliApi) \
    X(DigitSymbolStimuliSetsApi) \
    X(DigitSymbolStimuliSetTemplatesApi) \
    X(ExportApi) \
    X(FaceNameAnswersApi) \
    X(FaceNameStepsApi) \
    X(FaceNameStimuliApi) \
    X(FaceNameStimuliSetsApi) \
    X(FaceNameTemplatesApi) \
    X(FadeAnswersApi) \
    X(FadeLearningStepsApi) \
    X(FadeLearningStimuliSetsApi) \
    X(FadeRetrievalStepsApi) \
    X(FadeRetrievalStimuliSetsApi) \
    X(FadeStimuliApi) \
    X(FadeTemplatesApi) \
    X(LocalizationApi) \
    X(LoginApi) \
    X(NamesPoolApi) \
    X(PatternCompletionAnswersApi) \
    X(PatternCompletionStepsApi) \
    X(PatternCompletionStimuliApi) \
    X(PatternCompletionStimuliSetsApi) \
    X(PatternCompletionTemplatesApi) \
    X(PatternSeparationAnswersApi) \
    X(RepeatedLearningAnswersApi) \
    X(RepeatedLearningStepsApi) \
    X(RepeatedLearningStimuliApi) \
    X(RepeatedLearningStimuliSetsApi) \
    X(RepeatedLearningVectorApi) \
    X(PatternSeparationStepsApi) \
    X(PatternSeparationStimuliApi) \
    X(PatternSeparationStimuliSetsApi) \
    X(PatternSeparationTemplatesApi) \
    X(QuestionAnswersApi) \
    X(QuestionLocalizationsApi) \
    X(QuestionsApi) \
    X(QuestionStepsApi) \
    X(QuestionTemplateItemsApi) \
    X(QuestionTemplatesApi) \
    X(SchedulesApi) \
    X(ScientistsApi) \
    X(SessionsApi) \
    X(StaticStepsApi) \
    X(StudiesApi) \
    X(StudyContactApi) \
    X(StudyLogosApi) \
    X(StudySettingsApi) \
    X(SubjectsApi) \
    X(SupportApi) \
    X(UsersApi) \
    X(VersionApi) \
    X(VisionTestAnswersApi) \
    X(VisionTestStepsApi) \
    X(VisionTestStimuliApi) \
    X(VisionTestStimuliSetsApi) \
    X(VisionTestTemplatesApi)
// clang-format on
