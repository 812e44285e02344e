#pragma once

#include "exercise/model/answers/PendingAnswer.h"

namespace Quorvane::Veltaro {

/// The unconfirmed answers, of whichever assignments, mirrored into the logged-in user's encrypted settings. Each
/// names its assignment; those stored before that was so belong to the assignment that the whole store names.
/// Its log lines name steps, never what was answered.
class RequestsContainer {
public:
    explicit RequestsContainer(int assignmentId = 0)
        : _assignmentId(assignmentId)
    {
    }

    /// What is stored for the user. What cannot be read of it, an answer or the whole text, is logged, kept apart with
    /// its text (DamagedRecords) and left out.
    static RequestsContainer Load();

    /// Of the latest answer added.
    int AssignmentId() const { return _assignmentId; }
    bool IsEmpty() const { return _entries.empty(); }
    /// Oldest first.
    std::vector<PendingAnswer> AnswerRequests() const;
    /// The count of processed steps that the answers held of the assignment reach: each of their steps has been
    /// answered. 0 without any.
    int ProcessedStepsOf(int assignmentId) const;
    /// Such as "[17, 18]".
    QString StepIdentifiers() const { return StepIdentifiersOf(AnswerRequests()); }
    static QString StepIdentifiersOf(const std::vector<PendingAnswer>& answers);

    /// True once the answer is on the disk. One that could not be written is kept for the next write. An answer that
    /// names no assignment is of the present one.
    bool Add(PendingAnswer answer);
    bool Remove(const Api::StepAnswerPtr& record);
    /// Stores what its tries have met so far. An answer that is not held is not added.
    void Update(const PendingAnswer& answer);
    void Clear();
    bool Contains(const Api::StepAnswerPtr& record) const;

private:
    struct Entry {
        PendingAnswer answer;
        Api::JsonValue stored;
    };

    bool Save() const;

    int _assignmentId;
    std::vector<Entry> _entries;
};

}
