#pragma once

#include "exercise/model/answers/DeliveryHistory.h"
#include "host/frames/Clock.h"
#include "rest/client/Outcome.h"

#include <QStringList>

#include <optional>

/// What the answer queue does with a record after one try, and which record it tries next. Plain functions of what came
/// of the try, of what the record met before and of what the backend has shown the queue, so that every rule of the
/// queue stands in one place.
namespace Quorvane::Veltaro::QueuePolicy {

enum class Decision {
    /// The backend has it: off the disk, and its step counts as done.
    Deliver,
    /// Off the disk unconfirmed, for a record that no later try can place.
    Drop,
    /// It keeps its place, and the queue tries again at its pace.
    TryAgain,
    /// The backend takes the others and not this one: it lets them pass. It stays on the disk and is tried at a pace
    /// of its own until the backend takes it or refuses it in its own words, but holds nothing back meanwhile: not the
    /// records after it, not the session's end, not home or the next assignment. Its step counts as done, so that a
    /// resume does not ask for it again.
    LetOthersPass,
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
    /// Refused in the backend's own words, and tried again in case the refusal passes.
    Refused,
    /// Refused so REFUSED_SEND_TRIES times: given up.
    RefusedForGood,
    /// The backend has taken another record since this one began to fail, and this one fails still.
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

/// What a record is, for the order in which the queue sends it.
enum class Kind {
    Answer,
    /// A session's summary: the backend tells when it comes twice.
    Summary,
    /// A pause of a session: the backend stores it anew each time it comes.
    Pause,
    /// A session's new state.
    State,
};

/// Which record the queue tries.
enum class Turn {
    /// The first record that holds the others up.
    Head,
    /// The one after it, to find out whether the backend takes others while the head fails.
    Next,
};

/// What the backend has shown the queue of one participant. The queue keeps one, which each verdict replaces, and
/// begins it anew when the participant changes: one participant's deliveries say nothing of another's records.
struct Facts {
    /// When the backend last took a record in its own words.
    std::optional<Clock::Instant> lastDelivery;
    /// Passing faults in a row since then, of whichever records in the queue's place (not of one out of the way,
    /// which fails alone): the queue's pace.
    int queueFaults = 0;
    /// Checks in a row that found no network.
    int offlineChecks = 0;
    /// Whose the queue's next try is: the record after the head's, at once after a passing fault of a head that has
    /// failed for a while with nothing delivered since, so that the head is always tried first.
    Turn turn = Turn::Head;
    /// Since the first of the queue's passing faults in a row, until the next delivery.
    std::optional<Clock::Instant> faultingSince;
    /// Of the queue's latest passing fault.
    std::optional<Clock::Instant> lastFault;
    /// Until when the backend asked the queue to wait, with its latest passing fault.
    std::optional<Clock::Instant> askedUntil;
    /// When the backend last answered any request in its own words, not as a passing fault: home's user data, a load,
    /// a refusal.
    std::optional<Clock::Instant> lastWord;

    bool operator==(const Facts&) const = default;
};

/// What is known of the record and the moment of its try.
struct Try {
    /// The record's own assignment is running and still has a step to show.
    bool isStepAhead = false;
    /// Since its first passing fault in this run of the app that no delivery of it or of a record before it has ended.
    std::optional<Clock::Instant> failingSince;
    /// Which of the queue's records this try is; none for one out of the way, tried at its own time.
    std::optional<Turn> turn;
    Clock::Instant now{};
    /// For a "Retry-After" given as a date.
    DateTimeOffset wallNow;
};

struct Verdict {
    Decision decision;
    Reason reason;
    /// Seconds before the record's own next try, where it lets the others pass.
    double wait = 0;
    /// Seconds before the queue tries anything.
    double queueWait = 0;
    /// What the backend has shown after this try.
    Facts facts;
    /// What the record has met after this try, to be stored with it.
    History history;
    /// Since when the record fails, after this try: since its first passing fault in this run of the app that no
    /// delivery of it or of a record before it has ended.
    std::optional<Clock::Instant> failingSince;
    /// The record is delivered, so the backend is back for those behind it too: what failed behind it failed with it,
    /// and begins afresh.
    bool isFreshStartBehind = false;
};

/// What the queue does when the backend has answered some request in its own words.
struct Heard {
    Facts facts;
    /// When the queue tries next, where that is sooner than its pace says.
    std::optional<Clock::Instant> tryAt;
};

/// Posts of a record that the backend refuses for good, before it is kept apart: about 15 s of trying, in case the
/// refusal passes.
constexpr int REFUSED_SEND_TRIES = 6;
/// Once the head has failed this long, each of its passing faults is followed at once by a try of the record after
/// it: should the backend take that one, the head fails alone and lets the others pass. Should it fail too, the
/// backend or the route of both is down, and both keep their places. The head goes first, so that the try which finds
/// the backend back is the head's, and the order holds.
constexpr double TRY_NEXT_AFTER_SECONDS = 30;
/// The queue waits longer after each passing fault in a row, up to this; so does a record that lets the others pass,
/// between its tries: five minutes, which is also the longest pause that the backend gets when it asks.
constexpr double LONGEST_WAIT_SECONDS = 300;
/// Once the backend has answered another request in its own words since the queue began to fail, the queue waits
/// at most this long between its tries, so that a route's return is found within a minute, with room for a check of
/// the connection and a slow reply;
constexpr double HEARD_LONGEST_WAIT_SECONDS = 50;
/// and at least this long, so that it posts at most six records a minute while the route stays down, two at a time
/// where the head and the record after it are tried together.
constexpr double HEARD_SHORTEST_WAIT_SECONDS = 20;
/// A 404 during an assignment: the reply's own time-out and a short pause.
constexpr double NOT_THERE_YET_WAIT_SECONDS = 10.5;

/// The class that the queue takes a reply for. Absent when nothing was sent.
std::optional<Api::Outcome> ClassOf(const Reply& reply);

Verdict Decide(const Reply& reply, const History& history, const Facts& facts, const Try& attempt);

/// The backend has answered a request, any of the app's, in its own words and not as a passing fault, at `now`. The
/// first such word since the queue began to fail shows that the backend is back: the queue's pace begins anew, and
/// the queue tries the head at once, unless the backend asked it to wait, and no sooner than the shortest wait after
/// its latest try.
Heard HeardFrom(const Facts& facts, Clock::Instant now);
/// Whether a reply, as the client classified it, is the backend's word that HeardFrom takes.
bool IsBackendThere(const Api::ReplyOutcome& outcome);

/// Whether a record goes only once every record given before it is delivered, kept apart or out of the way: a
/// session's summary and its reports do, so that a session's end follows its answers.
bool WaitsForThoseBefore(Kind kind);
/// Whether a record may be the one tried after a failing head, to tell whether the head fails alone. A session's new
/// state never is: it goes only after the answers before it.
bool MayTellOfTheHead(Kind kind);

/// How long the queue waits for a reply: as long as the client does, by the configuration that it reads.
Clock::Duration ReplyTimeout();

/// Whether a record whose latest send, at `sentAt`, had no reply may be sent again at `now`. One that the backend
/// stores anew at each send, a pause, waits until no late reply to that send can come: sent again meanwhile, it
/// would be stored twice. Any other may go, since the backend tells a repetition of it.
bool MaySendAgain(Kind kind, std::optional<Clock::Instant> sentAt, Clock::Instant now);

QString NameOf(Reason reason);

}
