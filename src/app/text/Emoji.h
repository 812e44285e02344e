#pragma once

#include "host/core/Enum.h"

namespace Quorvane::Veltaro {

/// The pictures that a text can show.
VELTARO_ENUM(Emoji, None = -1, CorrectAnswer, WrongAnswer, Question, Error, Warning, Info, Glasses, PartyPopper, Star,
    FaceShushing, FaceGrinningWithSmilingEyes, FaceSlightlySmile, FaceBeamingWithSmilingEyes, FaceConfused, FaceNeutral,
    FaceSmileWithSmilingEyes, FaceWeary, WomanHealthWorker, PersonTippingHand, HandBackPointUp, HandFrontPointUp,
    HandWaving, ChartIncreasing, AlarmClock, SecurityLock, ClappingHands, FaceWithStarEyes, Checkmark, WinkingFace,
    ThumbsUp, ThinkingFace, SurprisedFace, SleepingFace, RelievedFace, NerdFace, HuggingFace, FeverFace,
    FaceWithMonocle, YummyFace, WomanTeacher, Selfie, LightBulb, ThinkingCloud, InfoIcon, TimeOut, NumberOne = 51,
    Trash, CompanionIntroduction = 100, CompanionMemory, CompanionNutrition, CompanionSport, CompanionSleep,
    ParadigmVisionTest = 500, ParadigmInsideOutside, ParadigmPatternSeparation, ParadigmPatternCompletion,
    ParadigmDigitSymbol, ParadigmFaceName, Questionnaire = 600, FlagGermany = 1000, FlagUSA, FlagSweden, FlagTurkey,
    FlagSpain, FlagPortugal, FlagItaly, FlagFrance, FlagChina, FlagJapan, VeltaroTurquoise = 5000, VeltaroPurple)

}
