/*
 * Defines the payloads of the paradigm events, built from a few shared parts. BaseParadigmArgs
 * carries the step, ChoiceAnswerArgs adds a chosen answer, and ClickAnswer and MeasuredClickAnswer
 * describe a tap without knowing about steps. A request payload holds just the step, while an
 * answer payload combines the step with one of these answer parts. The concrete structs mostly add
 * no data: they give each event a C++ type of its own.
 */
#pragma once

#include "app/events/ParadigmEvents.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/paradigms/ParadigmSteps.h"

namespace Quorvane::Veltaro {

// Fixes the event family to ParadigmEvents. Being an alias, it adds no class, so derived structs
// inherit their constructors under the name BaseStepArgs.
template <class TStep>
using BaseParadigmArgs = BaseStepArgs<ParadigmEvents, TStep>;

/// The participant chose one of the answers on offer.
template <class TStep, class TAnswer>
class ChoiceAnswerArgs : public BaseParadigmArgs<TStep> {
public:
    ChoiceAnswerArgs(std::shared_ptr<TStep> step, TAnswer answer)
        : BaseParadigmArgs<TStep>(std::move(step))
        , _answer(answer)
    {
    }

    // Returned by value, which suits small answers such as the int of FaceNameRetrievalAnswerArgs.
    TAnswer Answer() const { return _answer; }

private:
    TAnswer _answer;
};

/// The participant tapped a difference, or said that there is none.
class ClickAnswer {
public:
    bool HasSeenDifferences() const { return _hasSeenDifferences; }
    /// From 0 to 1 across the picture; (0, 0) without a tap.
    Vector2 ClickedLocation() const { return _clickedLocation; }

protected:
    /// Logs an error under `payloadName` for a location without a difference.
    ClickAnswer(const char* payloadName, bool hasSeenDifferences, Vector2 clickedLocation);

private:
    bool _hasSeenDifferences;
    // A tap in the very corner also gives (0, 0), so _hasSeenDifferences must be read to tell it
    // from no tap.
    Vector2 _clickedLocation;
};

/// The same, where the distance to the difference is measured on the screen.
class MeasuredClickAnswer : public ClickAnswer {
public:
    /// In pixels.
    Vector2 ImageSizeOnScreen() const { return _imageSizeOnScreen; }

protected:
    // Protected, as in ClickAnswer: a tap is built only as part of a payload that also names its
    // step.
    MeasuredClickAnswer(
        const char* payloadName, bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen);

private:
    // Lets a receiver turn the fractions of ClickedLocation into pixels: (0.5, 0.25) on a picture
    // of 800 by 600 is the point (400, 150).
    Vector2 _imageSizeOnScreen;
};

struct VisionTestRequestArgs : BaseParadigmArgs<VisionTestStep> {
    using BaseStepArgs::BaseStepArgs;
};

// Has two independent bases, the step and the tap, so inherited constructors would not be enough
// to fill both.
struct VisionTestAnswerArgs : BaseParadigmArgs<VisionTestStep>, ClickAnswer {
    VisionTestAnswerArgs(std::shared_ptr<VisionTestStep> step, bool hasSeenDifferences, Vector2 clickedLocation);
};

struct PatternSeparationLearningRequestArgs : BaseParadigmArgs<PatternSeparationLearningStep> {
    using BaseStepArgs::BaseStepArgs;
};

struct PatternSeparationLearningAnswerArgs : BaseParadigmArgs<PatternSeparationLearningStep>, MeasuredClickAnswer {
    PatternSeparationLearningAnswerArgs(std::shared_ptr<PatternSeparationLearningStep> step, bool hasSeenDifferences,
        Vector2 clickedLocation, Vector2 imageSizeOnScreen);
};

struct PatternSeparationRetrievalRequestArgs : BaseParadigmArgs<PatternSeparationRetrievalStep> {
    using BaseStepArgs::BaseStepArgs;
};

// Shares its answer type with FadeRetrievalAnswerArgs; the step type and the struct itself keep
// the two apart.
struct PatternSeparationRetrievalAnswerArgs : ChoiceAnswerArgs<PatternSeparationRetrievalStep, RetrievalHasSeenAnswer> {
    using ChoiceAnswerArgs::ChoiceAnswerArgs;
};

struct PatternCompletionRequestArgs : BaseParadigmArgs<PatternCompletionStep> {
    using BaseStepArgs::BaseStepArgs;
};

struct PatternCompletionAnswerArgs : ChoiceAnswerArgs<PatternCompletionStep, PatternCompletionAnswer> {
    using ChoiceAnswerArgs::ChoiceAnswerArgs;
};

struct FadeLearningRequestArgs : BaseParadigmArgs<FadeLearningStep> {
    using BaseStepArgs::BaseStepArgs;
};

struct FadeLearningAnswerArgs : ChoiceAnswerArgs<FadeLearningStep, FadeLearningAnswer> {
    using ChoiceAnswerArgs::ChoiceAnswerArgs;
};

struct FadeRetrievalRequestArgs : BaseParadigmArgs<FadeRetrievalStep> {
    using BaseStepArgs::BaseStepArgs;
};

struct FadeRetrievalAnswerArgs : ChoiceAnswerArgs<FadeRetrievalStep, RetrievalHasSeenAnswer> {
    using ChoiceAnswerArgs::ChoiceAnswerArgs;
};

struct DigitSymbolRequestArgs : BaseParadigmArgs<DigitSymbolStep> {
    using BaseStepArgs::BaseStepArgs;
};

// Carries the same step type as FaceNameRetrievalRequestArgs, so only the payload type tells
// learning from retrieval.
struct FaceNameLearningRequestArgs : BaseParadigmArgs<FaceNameStep> {
    using BaseStepArgs::BaseStepArgs;
};

struct FaceNameRetrievalRequestArgs : BaseParadigmArgs<FaceNameStep> {
    using BaseStepArgs::BaseStepArgs;
};

// The answer is a bare int, and SelectedNameId says what that number identifies.
struct FaceNameRetrievalAnswerArgs : ChoiceAnswerArgs<FaceNameStep, int> {
    using ChoiceAnswerArgs::ChoiceAnswerArgs;
    int SelectedNameId() const { return Answer(); }
};

struct RepeatedLearningRequestArgs : BaseParadigmArgs<RepeatedLearningStep> {
    using BaseStepArgs::BaseStepArgs;
};

// Built like PatternSeparationLearningAnswerArgs, but the two have no common base that includes
// the step.
struct RepeatedLearningAnswerArgs : BaseParadigmArgs<RepeatedLearningStep>, MeasuredClickAnswer {
    RepeatedLearningAnswerArgs(std::shared_ptr<RepeatedLearningStep> step, bool hasSeenDifferences,
        Vector2 clickedLocation, Vector2 imageSizeOnScreen);
};

}
