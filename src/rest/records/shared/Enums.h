/*
 * Lists the names that records use for states, kinds and answers. Several lists overlap without
 * being equal, so a name from one may be unknown in another: `Paradigm` has `FadeLearning` where
 * `Category` has `InsideOutsideLearning`, and one `PatternSeparation` where `Category` has two
 * levels. Such values need an explicit mapping instead of a conversion by name. The two lists for
 * the back office are shorter than their counterparts: `CategoryToAssign` lacks
 * `RepeatedLearning`, and `DisplayModeToSet` lacks `Both`.
 */
#pragma once

#include "host/core/Enum.h"

/// The enumerations of the records. They travel as their names, so none may be renamed.
namespace Quorvane::Veltaro::Api::Enums {

// The two kinds of terms are separate matters; `SubjectScheduleResponse` likewise has one accepted
// flag and version for the legal terms and another pair for the security terms.
VELTARO_ENUM(TermsType, TermsAndConditions, SecurityTerms)
VELTARO_ENUM(AccountStatus, Active, Inactive)
VELTARO_ENUM(SessionState, Scheduled, Active, Finished, Expired)
/// The kind of task that an assignment is.
VELTARO_ENUM(Category, None, Questionnaire, InsideOutsideLearning, InsideOutsideRetrieval, PatternCompletionLearning,
    PatternCompletionRetrieval, PatternSeparationLevel1, PatternSeparationLevel2, DigitSymbol, FaceName,
    DigitSymbolLearning, DigitSymbolRetrieval, FaceNameLearning, FaceNameRetrieval, VisionTest, RepeatedLearning)
/// What the back office can choose.
VELTARO_ENUM(CategoryToAssign, None, Questionnaire, InsideOutsideLearning, InsideOutsideRetrieval,
    PatternCompletionLearning, PatternCompletionRetrieval, PatternSeparationLevel1, PatternSeparationLevel2,
    DigitSymbol, FaceName, DigitSymbolLearning, DigitSymbolRetrieval, FaceNameLearning, FaceNameRetrieval, VisionTest)
VELTARO_ENUM(Rating, VeryBad, Bad, Middling, Good, VeryGood)
VELTARO_ENUM(ScoredParadigm, None, InsideOutsideRetrieval, PatternCompletionLearning, PatternCompletionRetrieval,
    PatternSeparation, FaceName)
VELTARO_ENUM(SchedulingStrategy, WhenPreviousEnds, WhenPreviousAvailable)
VELTARO_ENUM(Paradigm, FadeLearning, FadeRetrieval, PatternCompletion, PatternSeparation, RepeatedLearning, DigitSymbol,
    FaceName, VisionTest)
VELTARO_ENUM(StaticStepType, QuestionnaireIntroduction, Information)
VELTARO_ENUM(StepStatus, Undefined, Answered, Skipped, TimedOut)
VELTARO_ENUM(QuestionType, MultipleChoice, DateTime, Number, Text, Time)
VELTARO_ENUM(TextFormat, Text, Name, Email, PhoneNumber)
VELTARO_ENUM(NumberPresentation, InputBox, Slider, YearPicker, MonthPicker)
VELTARO_ENUM(DatePresentation, Date, DateTime, DayMonth)
VELTARO_ENUM(Phase, Learning, Retrieval)
VELTARO_ENUM(Run, Run1, Run2)
VELTARO_ENUM(Level, Level1, Level2)
VELTARO_ENUM(StimulusType, Object, Room)
VELTARO_ENUM(DisplayMode, EitherSameOrDifferent, AlwaysDifferent, AlwaysSame, Both)
/// What the back office can choose.
VELTARO_ENUM(DisplayModeToSet, EitherSameOrDifferent, AlwaysDifferent, AlwaysSame)
VELTARO_ENUM(AnswerNumber, FirstAnswer, SecondAnswer)
VELTARO_ENUM(Sameness, Different, Same)
VELTARO_ENUM(Age, Young, MidAge, Older)
VELTARO_ENUM(Sex, Male, Female)
VELTARO_ENUM(SceneType, Inside, Outside)
VELTARO_ENUM(Recognition, NotSure, Seen, NotSeen)
VELTARO_ENUM(RoomObject, ObjectA, ObjectB, ObjectCLearning, ObjectCRetrieval)
/// The backend spells missing glasses `NoClasses`.
VELTARO_ENUM(VisionProblem, None, NotEnoughTime, SmallScreen, DarkScreen, NoClasses, Typo, BadView, Other)
VELTARO_ENUM(SettingCode, AnswerDelayTime)
VELTARO_ENUM(LocalizationCategory, BackEnd, UI, BackEndTemplates, All)

}
