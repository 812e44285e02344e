#pragma once

#include "exercise/model/answers/PendingAnswer.h"

namespace Quorvane::Veltaro {

/// The unconfirmed answers of one assignment, mirrored into the logged-in user's encrypted settings.
/// Its log lines name steps, never what was answered.
class RequestsContainer {
public:
    explicit RequestsContainer(int assignmentId = 0)
        : _assignmentId(assignmentId)
    {
    }

    /// What is stored for the user. What cannot be read of it is logged and removed.
    static RequestsContainer Load();

    int AssignmentId() const { return _assignmentId; }
    bool IsEmpty() const { return _entries.empty(); }
    /// Oldest first.
    std::vector<PendingAnswer> AnswerRequests() const;
    /// Such as "[17, 18]".
    QString StepIdentifiers() const;

    /// True once the answer is on the disk. One that could not be written is kept for the next write.
    bool Add(const PendingAnswer& answer);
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
