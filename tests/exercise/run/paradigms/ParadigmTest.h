#pragma once

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/answers/IAnswerQueue.h"
#include "exercise/model/selectors/IStimulusSelector.h"
#include "screens/exercise/paradigms/StimulusPicture.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {

/// Shows hand-made steps one after the other, on the real screens, and collects what comes of them.
class ParadigmTest : public KitTest, IAnswerQueue {
protected:
    using StepStatus = Api::Enums::StepStatus;
    enum class Mode { Plain, Feedback, Training };

    /// Every step gets these times, in seconds.
    static constexpr int Answer = 6;
    static constexpr int Memorization = 4;
    static constexpr int Distraction = 1;
    static constexpr double FeedbackWait = 2.25;
    /// Long enough after a question has come for a tap to be a person's answer to it.
    static constexpr double Thought = 0.5;

    ParadigmTest();

    /// Of one colour, and loaded.
    ImageInfoPtr MakeImage(QColor color = Qt::darkCyan, QSize size = {80, 60});

    /// Appends a step whose id is its position, counted from 1. It takes one of `stimuli` for each level.
    template <class TStep, class TRecord, class TStimulus>
    std::shared_ptr<TStep> Add(TRecord record, Mode mode, std::vector<StimulusData<TStimulus>> stimuli)
    {
        if constexpr (Api::Record<TRecord>)
            record.SetShowDirectFeedback(mode == Mode::Feedback);
        const auto step = std::make_shared<TStep>(record);
        step->TrySetSelector(std::make_shared<FixedSelector<TStimulus>>(std::move(stimuli), mode == Mode::Training));
        _exercise->Steps().push_back(step);
        step->SetStepId(static_cast<int>(_exercise->Steps().size()));
        return step;
    }

    void Start();
    /// Lets that time pass at one stroke, and waits until what it brought about is on screen.
    void Pass(double seconds);
    /// Fails unless `hasHappened` turns true just when that time has passed.
    void ExpectAfter(double seconds, const std::function<bool()>& hasHappened);
    void ExpectEndAfter(double seconds, const QString& end);
    void Skip();

    /// These take no time.
    void TapNow(Vector2 point);
    void TapNow(const QString& text);
    static Vector2 PointOn(const StimulusPicture& picture, Vector2 relativePoint);
    static bool Shows(const StimulusPicture& picture, const ImageInfoPtr& image);
    static bool IsDistracting();

    /// The one record that was queued since the last call.
    template <class TRecord>
    TRecord TakeRecord()
    {
        const auto taken = std::exchange(records, {});
        EXPECT_EQ(taken.size(), 1u);
        const auto* record = taken.empty() ? nullptr : dynamic_cast<const TRecord*>(taken.back().get());
        return record ? *record : TRecord();
    }
    static double SecondsOf(const std::optional<QString>& timeSpan);

    std::vector<Api::StepAnswerPtr> records;
    QStringList notifications;
    /// "StepCompleted 1"
    QStringList ends;

private:
    template <class T>
    class FixedSelector : public IStimulusSelector<T> {
    public:
        FixedSelector(std::vector<StimulusData<T>> stimuli, bool isForTraining)
            : IStimulusSelector<T>(1, isForTraining, false)
            , _stimuli(std::move(stimuli))
        {
        }

        std::optional<StimulusData<T>> GetNextStimulusData() override
        {
            StimulusData<T> data = _stimuli.at(_next++);
            data.Settings.insert(data.Settings.end(),
                {AnswerTimeSetting{{TimeSpan(0, 0, Answer)}}, MemorizationTimeSetting{{TimeSpan(0, 0, Memorization)}},
                    DistractionTimeSetting{{TimeSpan(0, 0, Distraction)}}});
            return data;
        }

    private:
        void CreateOrder() override { }

        std::vector<StimulusData<T>> _stimuli;
        size_t _next = 0;
    };

    void Enqueue(PendingAnswer answer) override { records.push_back(answer.record); }
    void AwaitPicture();

    ExercisePtr _exercise = std::make_shared<ExerciseDefinition>(1, Randomizer(1));
    int _imageCount = 0;
};

}
