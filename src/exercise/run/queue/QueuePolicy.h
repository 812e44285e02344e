#pragma once

#include "exercise/model/answers/DeliveryHistory.h"
#include "rest/client/Outcome.h"

#include <QStringList>

#include <optional>

/// What the answer queue does with a record after one try. A plain function of what came of the try, of what the
/// record met before and of the run, so that every rule of the queue stands in one place.
namespace Quorvane::Veltaro::QueuePolicy {

enum class Decision {
    /// The backend has it: off the disk, and its step counts as done.
    Deliver,
    /// Off the disk unconfirmed, for a record that no later try can place.
    Drop,
    /// Send it again after the wait; meanwhile the records after it go on.
    TryAgain,
    /// Kept apart for recovery and never sent again. Its step counts as done, so that the queue goes on, the session
    /// can finish, and a resume does not ask for it again.
    SetAside,
    /// The login has ended: it stays on the disk, and nothing more is sent until the same participant logs in again.
    KeepForNextLogin,
};

/// Why, for the log and for whoever must be told.
enum class Reason {
    Delivered,
    /// The backend has it already, from a try whose reply was lost.
    AlreadyThere,
    /// Its step or session is gone, in the backend's own words.
    Gone,
    /// A 404 while the assignment still has a step to show: the backend may not know the session yet.
    NotThereYet,
    Offline,
    /// Anything that is not the backend's own word about the record: no reply, a 5xx, a gateway's page, a redirect.
    PassingFault,
    RefusedForGood,
    /// The backend takes the other records, and keeps failing this one.
    FailingAlone,
    LoginEnded,
};

/// What came of one try.
struct Reply {
    /// As the client classified the reply. Absent when nothing was sent, since the device had no network.
    std::optional<Api::ReplyOutcome> outcome;
    QStringList errorCodes;
    /// Of the reply, for "Retry-After".
    std::optional<Api::Headers> headers;
    /// Its caller heard of a success. A reply whose caller heard of a failure failed, whatever its status.
    bool isSuccess = false;
};

using History = DeliveryHistory;

/// What the queue and the run are doing.
struct Run {
    /// An assignment is running and still has a step to show.
    bool isStepAhead = false;
    /// Passing faults in a row, of whichever records: while nothing goes through, the queue as a whole slows down.
    int queueFaults = 0;
    /// This record fails alone: the queue has delivered other records since it began to fail, and none of those
    /// still queued has met a passing fault since. Then the seconds since its previous try; absent otherwise, as in
    /// an outage of the whole backend or of the route that all the answers take.
    std::optional<double> aloneSeconds;
};

struct Verdict {
    Decision decision;
    Reason reason;
    /// Seconds before the record's next try, for TryAgain.
    double wait = 0;
    /// Seconds before the queue sends anything, where the whole queue waits.
    std::optional<double> queueWait;
    /// The queue's passing faults in a row after this try.
    int queueFaults = 0;
    /// What the record has met after this try, to be stored with it.
    History history;
};

/// Posts of a record that the backend refuses for good, before it is set aside: about 15 s of trying, in case the
/// refusal passes.
constexpr int REFUSED_SEND_TRIES = 6;
/// A record that alone keeps meeting passing faults, while the backend takes everything else, is set aside after
/// this long and this many tries. While nothing goes through, nothing is set aside.
constexpr double LONGEST_FAULT_SECONDS = 120;
constexpr int LONGEST_FAULT_TRIES = 5;
/// Without a network nothing is sent, and the wait does not grow.
constexpr double OFFLINE_WAIT_SECONDS = 1;
/// A 404 during an assignment: the reply's own time-out and a short pause.
constexpr double NOT_THERE_YET_WAIT_SECONDS = 10.5;

/// The codes with which the backend says that it has the record already.
bool IsAlreadyThere(const QStringList& errorCodes);

/// The class that the queue takes a reply for. Absent when nothing was sent.
std::optional<Api::Outcome> ClassOf(const Reply& reply);

Verdict Decide(const Reply& reply, const History& history, const Run& run);

QString NameOf(Reason reason);

}
