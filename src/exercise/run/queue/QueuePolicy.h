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
    /// Out of the queue's way: it has failed alone for long. It stays on the disk and is sent again at a slower pace
    /// until the backend takes it or refuses it in its own words, but holds nothing back meanwhile: not the records
    /// after it, not the session's end, not home or the next assignment. Its step counts as done, so that a resume
    /// does not ask for it again.
    StepAside,
    /// The backend refused it for good in its own words: kept apart for recovery and never sent again. Its step
    /// counts as done, so that the queue goes on, the session can finish, and a resume does not ask for it again.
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
    /// A 404 while the record's own assignment still has a step to show: the backend may not know the session yet.
    NotThereYet,
    Offline,
    /// Anything that is not the backend's own word about the record: no reply, a 5xx, a gateway's page, a redirect.
    PassingFault,
    RefusedForGood,
    /// The queue has delivered others, no record of another route fails since, and this one keeps failing.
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
    /// The record's own assignment is running and still has a step to show.
    bool isStepAhead = false;
    /// Passing faults in a row, of whichever records: while nothing goes through, the queue as a whole slows down.
    int queueFaults = 0;
    /// Checks in a row that found no network.
    int offlineChecks = 0;
    /// The queue has delivered another record, in this run of the app.
    bool othersWentThrough = false;
    /// Since the queue last delivered a record, a record of another kind, which takes another route, has met a
    /// passing fault as well.
    bool othersFail = false;
    /// Since this record's previous try.
    double secondsSinceTry = 0;
    /// For a "Retry-After" given as a date.
    DateTimeOffset now;
};

struct Verdict {
    Decision decision;
    Reason reason;
    /// Seconds before the record's next try, for TryAgain and StepAside.
    double wait = 0;
    /// Seconds before the queue sends anything, where the whole queue waits.
    std::optional<double> queueWait;
    /// The queue's passing faults in a row after this try.
    int queueFaults = 0;
    /// The checks in a row that found no network, after this one.
    int offlineChecks = 0;
    /// What the record has met after this try, to be stored with it.
    History history;
};

/// Posts of a record that the backend refuses for good, before it is set aside: about 15 s of trying, in case the
/// refusal passes.
constexpr int REFUSED_SEND_TRIES = 6;
/// A record that alone keeps meeting passing faults steps out of the way after this long and this many tries. A
/// record of another route that fails too stops the count; where nothing else is tried, as in an outage of the whole
/// backend behind a record that failed alone before, it counts on, which loses nothing: the record stays on the disk.
constexpr double LONGEST_FAULT_SECONDS = 120;
constexpr int LONGEST_FAULT_TRIES = 5;
/// Out of the way, a record is sent again at the retry pace, up to this long apart.
constexpr double ASIDE_LONGEST_WAIT_SECONDS = Api::RetryPace::LongestAskedSeconds;
/// A 404 during an assignment: the reply's own time-out and a short pause.
constexpr double NOT_THERE_YET_WAIT_SECONDS = 10.5;

/// The codes with which the backend says that it has the record already.
bool IsAlreadyThere(const QStringList& errorCodes);

/// The class that the queue takes a reply for. Absent when nothing was sent.
std::optional<Api::Outcome> ClassOf(const Reply& reply);

/// It fails alone: what the queue heard last of the records of other routes is that the backend took them, or, before
/// the queue has delivered anything since a restart, that it failed alone before it. Only then do its faults say
/// something of the record itself, or of its route, and not of the backend or of the way to it.
bool IsAlone(const Run& run, const History& history);

/// It has failed alone for long, before a restart too: it holds nothing back any more.
bool IsOutOfTheWay(const History& history);

Verdict Decide(const Reply& reply, const History& history, const Run& run);

QString NameOf(Reason reason);

}
