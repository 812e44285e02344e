#pragma once

#include "exercise/model/answers/DeliveryHistory.h"
#include "rest/client/calls/OperationCall.h"
#include "rest/records/shared/Enums.h"

#include <vector>

namespace Quorvane::Veltaro {

namespace Api {
/// What the backend must hold about a session besides its answers: its new state, or one pause it took.
VELTARO_RECORD(SessionReport, (SessionId, int), (State, Enums::SessionState), (PauseDuration, QString))
}

/// The session reports that the backend has not confirmed yet, oldest first, each with what it met on its way,
/// mirrored into the logged-in user's encrypted settings.
class SessionReports {
public:
    struct Entry {
        Api::SessionReport report;
        DeliveryHistory history;
    };

    /// What is stored for the user. What cannot be read of it, a report or the whole text, is logged, kept apart with
    /// its text (DamagedRecords) and left out. Reports stored before their history was are read with none.
    static SessionReports Load();

    const std::vector<Entry>& All() const { return _reports; }
    bool IsEmpty() const { return _reports.empty(); }
    void Add(const Api::SessionReport& report);
    /// Of the oldest one equal to it.
    void Update(const Api::SessionReport& report, const DeliveryHistory& history);
    /// The oldest one equal to it.
    void Remove(const Api::SessionReport& report);

    /// "the state Finished of session 7", "a pause of session 7"
    static QString Describe(const Api::SessionReport& report);
    /// `onSuccess` hears what the delivery means: one whose body cannot be used is no delivery.
    static void Send(const Api::SessionReport& report, Api::Callback<Api::ReplyOutcome> onSuccess,
        Api::Callback<Api::ErrorResponse> onFail);

private:
    void Save() const;
    std::vector<Entry>::iterator Find(const Api::SessionReport& report);

    std::vector<Entry> _reports;
};

}
