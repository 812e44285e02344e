#pragma once

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "support/app/AppTest.h"
#include "support/server/TestStudyServer.h"

namespace Quorvane::Veltaro {

/// The exercise model, logged in to a study server, with a queue that only collects.
class ModelTest : public AppTest, public IAnswerQueue {
protected:
    ModelTest();
    ~ModelTest() override;

    void Enqueue(PendingAnswer answer) override { queued.push_back(std::move(answer)); }

    /// Null when the load fails.
    ExercisePtr Load(const Api::AssignmentStepsResponse& assignment, LoadRetriesPtr retries = {});
    ExercisePtr Load(int assignmentId, LoadRetriesPtr retries = {}) { return Load(Assignment(assignmentId), retries); }
    static Api::AssignmentStepsResponse Assignment(int id);
    /// Whether it completed, stopping at the first failure. Without `retries`, nothing is asked for again.
    bool Download(const ExercisePtr& exercise, LoadRetriesPtr retries = {});
    /// Answers the requests that fit the pattern with this instead.
    void Serve(const QString& pattern, const QByteArray& body);

    /// A letter for each step: Information, Question, Trial, training (t), Repeat question, Pause,
    /// Self-evaluation and problem Evaluation.
    static QString Outline(const ExercisePtr& exercise);

    /// Without those of the training.
    template <class TStep>
    static std::vector<std::shared_ptr<TStep>> Counted(const ExercisePtr& exercise)
    {
        std::vector<std::shared_ptr<TStep>> found;
        for (const StepPtr& step : exercise->Steps()) {
            if (const auto typed = std::dynamic_pointer_cast<TStep>(step); typed && typed->StoreAnswerOnServer())
                found.push_back(typed);
        }
        return found;
    }

    Server::TestStudyServer server;
    std::vector<PendingAnswer> queued;
    int closeAppRequests = 0;
};

}
