/*
 * Runs a step in two passes over its levels: StimulusRoutine shows each level's picture for the
 * memorization time, then AskLevel asks about one level at a time. An answer and a time-out both
 * go through RecordLevel, which records the current level and advances _currentLevel if another
 * follows. Display, feedback and record share that index, so whatever concerns the level just
 * answered has to be worked out before RecordLevel runs.
 */
#pragma once

#include "app/LocationHelpers.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/run/paradigms/BaseParadigmObserver.h"
#include "exercise/run/paradigms/Sameness.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro {

/// Base of the observers whose steps, of the class TStep, show a picture for each level and then ask in turn where
/// each has changed. Each level gets a TRecord.
template <class T, class TLayout, class TStep, class TRecord>
class ChangeDetectionObserver : public BaseParadigmObserver<T, TLayout> {
public:
    /// The level that is being memorized or asked about.
    int CurrentLevel() const { return _currentLevel; }

protected:
    using StepStatus = Api::Enums::StepStatus;

    virtual void ShowMemorizePart(const TStep& step, int level) = 0;
    virtual void ShowAnswerPart(const TStep& step, int level) = 0;

    void RunStep(const std::shared_ptr<TStep>& step)
    {
        this->BeginStep(step);
        _currentLevel = 0;
        this->StartRoutine(StimulusRoutine(step));
    }

    void OnLevelAnswered(const MeasuredClickAnswer& answer)
    {
        if (!Step() || !this->TakeAnswer())
            return;
        // Correct if the images are the same and no difference was seen, or if they differ and one
        // was: same images without a reported difference give true != false.
        if (this->IsTrainingOrShowsFeedback())
            this->ShowAnswerFeedback(Step()->IsSameImage(_currentLevel) != answer.HasSeenDifferences());
        // Chosen before RecordLevel moves the index: with two levels, IsLastLevel would already be
        // true after the first record, and the second question would be left out.
        Action next = IsLastLevel() ? Action([this] { this->CompleteStep(); }) : Action([this] { AskLevel(); });
        RecordLevel(StepStatus::Answered, &answer);
        this->After(LayoutConstants::Timings::WaitForStepFeedbackDuration, std::move(next));
    }

    void RecordWithoutAnswer(StepStatus status) override { RecordLevel(status, nullptr); }

private:
    std::shared_ptr<TStep> Step() const { return this->template RunningStep<TStep>(); }
    bool IsLastLevel() const { return _currentLevel == Step()->LevelCount() - 1; }

    Routine StimulusRoutine(std::shared_ptr<TStep> step)
    {
        co_await this->DistractionRoutine(step->DistractionTime());
        for (int level = 0; level < step->LevelCount(); ++level) {
            _currentLevel = level;
            ShowMemorizePart(*step, level);
            // With a factor of 1.5 the bar rests for the first third: after 2 of 6 seconds, 4 / 6
            // * 1.5 is 1, and from there it moves.
            co_await this->TimerRoutine(step->MemorizationTime(), 1.5f, true);
        }
        co_await this->DistractionRoutine(step->DistractionTime());
        _currentLevel = 0;
        AskLevel();
    }

    void AskLevel()
    {
        ShowAnswerPart(*Step(), _currentLevel);
        // Left empty for the last level, where TimeOut then ends the step itself.
        const Action next = IsLastLevel() ? Action() : Action([this] { AskLevel(); });
        this->AwaitAnswer(2, [this, next] { this->TimeOut(this->IsTrainingOrShowsFeedback(), next); });
    }

    /// Also moves on to the next level, if there is one.
    void RecordLevel(StepStatus status, const MeasuredClickAnswer* answer)
    {
        if (!Step()->IsTraining())
            Step()->Answer(MakeRecord(status, answer));
        // On the last level the stage stays Settled, so the end of the step asks for no second
        // record.
        if (!IsLastLevel()) {
            ++_currentLevel;
            this->ExpectFurtherAnswer();
        }
    }

    TRecord MakeRecord(StepStatus status, const MeasuredClickAnswer* answer) const
    {
        using enum Api::Enums::AnswerNumber;
        const auto& stimulus = *Step()->Stimuli()[_currentLevel];
        auto record = this->template NewRecord<TRecord>(stimulus.Id, status);
        record.SetAnswerNumber(_currentLevel == 0 ? FirstAnswer : SecondAnswer);
        SetSameness(record, Step()->IsSameImage(_currentLevel), answer);
        if (answer && answer->HasSeenDifferences()) {
            record.SetDistance(LocationHelpers::GetShortestDistanceIfOutside(
                stimulus.Areas, answer->ClickedLocation(), answer->ImageSizeOnScreen(), UnitSpace::Millimeters));
        }
        return record;
    }

    int _currentLevel = 0;
};

}
