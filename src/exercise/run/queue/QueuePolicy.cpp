#include "exercise/run/queue/QueuePolicy.h"

#include "rest/client/Configuration.h"
#include "rest/client/http/ITransport.h"

namespace Quorvane::Veltaro::QueuePolicy {
namespace {

/// Once one record is through, the next goes at once, and the queue's pace begins anew.
Verdict Deliver(Reason reason, const History& history, Facts facts, const Try& attempt)
{
    facts.lastDelivery = attempt.now;
    facts.queueFaults = 0;
    facts.faultingSince.reset();
    facts.lastFault.reset();
    facts.askedUntil.reset();
    return {.decision = Decision::Deliver,
        .reason = reason,
        .facts = facts,
        .history = history,
        .isFreshStartBehind = true};
}

/// What a participant gave is kept; what the app said of a session only tells what the backend can do without.
Verdict GiveUp(Reason reason, const Facts& facts, const History& history)
{
    const Decision decision = history.isSessionReport ? Decision::Drop : Decision::SetAside;
    return {.decision = decision, .reason = reason, .facts = facts, .history = history};
}

/// The wait that the backend asks for, or the pace after that many failures, up to the longest.
double PaceAfter(int failures, const Reply& reply, const Try& attempt)
{
    return Api::RetryPace::After(failures, reply.headers, attempt.wallNow, LONGEST_WAIT_SECONDS);
}

/// The backend has answered another request in its own words since the queue began to fail: it is there, and what
/// fails is the route of the queue's records, or those records.
bool IsHeard(const Facts& facts)
{
    // After it: a word of the same moment may have been on its way before the fault.
    return facts.faultingSince && facts.lastWord && *facts.lastWord > *facts.faultingSince;
}

/// The queue's wait after a passing fault that follows `faults` others in a row.
double QueuePaceAfter(int faults, const Reply& reply, const Facts& facts, const Try& attempt)
{
    if (!IsHeard(facts))
        return PaceAfter(faults, reply, attempt);
    const double wait = Api::RetryPace::After(faults, reply.headers, attempt.wallNow, HEARD_LONGEST_WAIT_SECONDS);
    return std::max(wait, HEARD_SHORTEST_WAIT_SECONDS);
}

/// The seconds that the backend asked the app to wait, where its reply says.
std::optional<double> AskedWait(const Reply& reply, const Try& attempt)
{
    return reply.headers ? Api::RetryAfter(*reply.headers, attempt.wallNow) : std::nullopt;
}

/// The queue has met a passing fault and waits `wait` seconds.
void CountFault(Facts& facts, const Reply& reply, const Try& attempt, double wait)
{
    facts.lastFault = attempt.now;
    // Where the wait is the one that the backend asked for, nothing that it says elsewhere cuts it short.
    const auto asked = AskedWait(reply, attempt);
    facts.askedUntil = asked && *asked >= wait ? std::optional(attempt.now + Clock::FromSeconds(wait)) : std::nullopt;
}

/// Only a delivery of another record since this one began to fail shows that it fails alone: an outage of the whole
/// backend, or of the route that the others take too, shows no such thing.
bool IsShownAlone(const History& history, const Facts& facts, const Try& attempt)
{
    return history.isOutOfTheWay
        || (attempt.failingSince && facts.lastDelivery && *facts.lastDelivery > *attempt.failingSince);
}

Verdict PassingFault(const Reply& reply, History history, Facts facts, const Try& attempt)
{
    const int faults = history.faults++;
    // Its first passing fault begins its failing, which only a delivery of it or of one before it ends.
    const Clock::Instant failingSince = attempt.failingSince.value_or(attempt.now);
    if (IsShownAlone(history, facts, attempt)) {
        history.isOutOfTheWay = true;
        // Its tries are the queue's too: after one, the queue waits at the pace it has, which this fault does not
        // slow, since the backend takes the others.
        const double queueWait = QueuePaceAfter(facts.queueFaults, reply, facts, attempt);
        CountFault(facts, reply, attempt, queueWait);
        return {.decision = Decision::LetOthersPass,
            .reason = Reason::FailingAlone,
            .wait = PaceAfter(faults, reply, attempt),
            .queueWait = queueWait,
            .facts = facts,
            .history = history,
            .failingSince = failingSince};
    }
    if (!facts.faultingSince)
        facts.faultingSince = attempt.now;
    const double queueWait = QueuePaceAfter(facts.queueFaults++, reply, facts, attempt);
    CountFault(facts, reply, attempt, queueWait);
    return {.decision = Decision::TryAgain,
        .reason = Reason::PassingFault,
        .queueWait = queueWait,
        .facts = facts,
        .history = history,
        .failingSince = failingSince};
}

Verdict Refusal(const Reply& reply, History history, const Facts& facts, const Try& attempt)
{
    if (reply.outcome->IsNotFound()) {
        if (attempt.isStepAhead) {
            return {.decision = Decision::TryAgain,
                .reason = Reason::NotThereYet,
                .wait = NOT_THERE_YET_WAIT_SECONDS,
                .queueWait = NOT_THERE_YET_WAIT_SECONDS,
                .facts = facts,
                .history = history};
        }
        return {.decision = Decision::Drop, .reason = Reason::Gone, .facts = facts, .history = history};
    }
    const double wait = Api::RetryPace::After(history.refusals, reply.headers, attempt.wallNow);
    if (++history.refusals >= REFUSED_SEND_TRIES)
        return GiveUp(Reason::RefusedForGood, facts, history);
    return {.decision = history.isOutOfTheWay ? Decision::LetOthersPass : Decision::TryAgain,
        .reason = Reason::Refused,
        .wait = wait,
        .queueWait = history.isOutOfTheWay ? QueuePaceAfter(facts.queueFaults, reply, facts, attempt) : wait,
        .facts = facts,
        .history = history};
}

/// The backend has refused the login itself, its renewal; or the record was sent under a login that is over, such
/// as one ending at a logout. Either way the record says nothing of itself, and the next login sends it again. One
/// that the backend refuses so under a login that it still takes is a refusal for good, which the client tells.
Verdict LoginRefused(const Facts& facts, const History& history)
{
    return {.decision = Decision::KeepForNextLogin, .reason = Reason::LoginEnded, .facts = facts, .history = history};
}

Verdict Judge(const Reply& reply, const History& history, const Facts& facts, const Try& attempt)
{
    // Nothing was sent, so neither the record nor the queue's pace has met anything; the queue looks for a network
    // less and less often.
    if (!reply.outcome) {
        Facts offline = facts;
        return {.decision = Decision::TryAgain,
            .reason = Reason::Offline,
            .queueWait = Api::RetryPace::After(offline.offlineChecks++),
            .facts = offline,
            .history = history};
    }
    Facts replied = facts;
    replied.offlineChecks = 0;
    // Error codes are only ever read from the backend's own list of errors.
    if (reply.outcome->IsBackendsWord() && Api::IsAlreadyThere(reply.errorCodes))
        return Deliver(Reason::AlreadyThere, history, replied, attempt);

    switch (*ClassOf(reply)) {
    case Api::Outcome::Delivered:
        return Deliver(Reason::Delivered, history, replied, attempt);
    case Api::Outcome::LoginRefused:
        return LoginRefused(replied, history);
    case Api::Outcome::PassingFault:
        return PassingFault(reply, history, replied, attempt);
    case Api::Outcome::RefusedForGood:
        return Refusal(reply, history, replied, attempt);
    }
    return PassingFault(reply, history, replied, attempt);
}

/// After a try of the queue's own, whose the next is.
Turn NextTurn(const Reply& reply, const Verdict& verdict, const Facts& before, const Try& attempt)
{
    if (attempt.turn != Turn::Head || verdict.reason != Reason::PassingFault || !attempt.failingSince)
        return Turn::Head;
    if (Clock::ToSeconds(attempt.now - *attempt.failingSince) < TRY_NEXT_AFTER_SECONDS)
        return Turn::Head;
    // A delivery since it began to fail: its next try shows whether it fails alone.
    if (before.lastDelivery && *before.lastDelivery > *attempt.failingSince)
        return Turn::Head;
    // Nothing goes before the time that the backend asked for.
    return AskedWait(reply, attempt) ? Turn::Head : Turn::Next;
}

}

std::optional<Api::Outcome> ClassOf(const Reply& reply)
{
    if (!reply.outcome)
        return std::nullopt;
    // What its caller heard of as a failure failed, even where the status says delivered.
    const Api::Outcome outcome = reply.outcome->Class();
    return outcome == Api::Outcome::Delivered && !reply.isSuccess ? Api::Outcome::PassingFault : outcome;
}

Verdict Decide(const Reply& reply, const History& history, const Facts& facts, const Try& attempt)
{
    Verdict verdict = Judge(reply, history, facts, attempt);
    // A delivered record fails no longer; any other keeps failing since when it did.
    if (verdict.decision != Decision::Deliver && !verdict.failingSince)
        verdict.failingSince = attempt.failingSince;
    if (attempt.turn)
        verdict.facts.turn = NextTurn(reply, verdict, facts, attempt);
    return verdict;
}

Heard HeardFrom(const Facts& facts, Clock::Instant now)
{
    Facts heard = facts;
    heard.lastWord = now;
    // Heard before since it began to fail, the backend shows nothing new: the queue's waits are short already.
    if (!facts.faultingSince || IsHeard(facts))
        return {heard};
    heard.queueFaults = 0;
    // The backend is back, so the head goes first.
    heard.turn = Turn::Head;
    Clock::Instant tryAt = now;
    if (facts.lastFault)
        tryAt = std::max(tryAt, *facts.lastFault + Clock::FromSeconds(HEARD_SHORTEST_WAIT_SECONDS));
    if (facts.askedUntil)
        tryAt = std::max(tryAt, *facts.askedUntil);
    return {heard, tryAt};
}

bool IsBackendThere(const Api::ReplyOutcome& outcome)
{
    // A 5xx in its own words shows a backend that struggles; no reply, a gateway's or a portal's page show nothing.
    return outcome.IsBackendsWord() && outcome.Class() != Api::Outcome::PassingFault;
}

bool WaitsForThoseBefore(Kind kind)
{
    return kind != Kind::Answer;
}

bool MayTellOfTheHead(Kind kind)
{
    return kind != Kind::State;
}

bool MaySendAgain(Kind kind, std::optional<Clock::Instant> sentAt, Clock::Instant now)
{
    if (kind != Kind::Pause || !sentAt)
        return true;
    // The client's time-out, and the while after it in which a reply still counts.
    const auto lateWindow = std::chrono::duration_cast<Clock::Duration>(Api::ITransport::LateReplyLimit);
    return now >= *sentAt + ReplyTimeout() + lateWindow;
}

Clock::Duration ReplyTimeout()
{
    const std::chrono::milliseconds timeout(Api::Configuration::Default()->Timeout());
    return std::chrono::duration_cast<Clock::Duration>(timeout);
}

QString NameOf(Reason reason)
{
    switch (reason) {
    case Reason::Delivered:
        return "delivered";
    case Reason::AlreadyThere:
        return "already at the backend";
    case Reason::Gone:
        return "its step or session is gone";
    case Reason::NotThereYet:
        return "not found during the assignment";
    case Reason::Offline:
        return "no network";
    case Reason::PassingFault:
        return "a passing fault";
    case Reason::Refused:
        return "refused";
    case Reason::RefusedForGood:
        return "refused for good";
    case Reason::FailingAlone:
        return "failing alone: the backend has taken another record since this one began to fail";
    case Reason::LoginEnded:
        return "the login has ended";
    }
    return {};
}

}
