#include "exercise/run/queue/QueuePolicy.h"

#include "rest/client/http/ITransport.h"

namespace Quorvane::Veltaro::QueuePolicy {
namespace {

/// Once one record is through, the next goes at once, and the queue's pace begins anew.
Verdict Deliver(Reason reason, const History& history, Facts facts, const Try& attempt)
{
    facts.lastDelivery = attempt.now;
    facts.queueFaults = 0;
    return {.decision = Decision::Deliver, .reason = reason, .facts = facts, .history = history};
}

/// What a participant gave is kept; what the app said of a session only tells what the backend can do without.
Verdict GiveUp(Reason reason, const Facts& facts, const History& history)
{
    const Decision decision = history.isSessionReport ? Decision::Drop : Decision::KeepApart;
    return {.decision = decision, .reason = reason, .facts = facts, .history = history};
}

/// The wait that the backend asks for, or the pace after that many failures, up to the longest.
double PaceAfter(int failures, const Reply& reply, const Try& attempt)
{
    return Api::RetryPace::After(failures, reply.headers, attempt.wallNow, LONGEST_WAIT_SECONDS);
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
    if (IsShownAlone(history, facts, attempt)) {
        history.isOutOfTheWay = true;
        // Its tries are the queue's too: after one, the queue waits at the pace it has, which this fault does not
        // slow, since the backend takes the others.
        return {.decision = Decision::LetOthersPass,
            .reason = Reason::FailingAlone,
            .wait = PaceAfter(faults, reply, attempt),
            .queueWait = PaceAfter(facts.queueFaults, reply, attempt),
            .facts = facts,
            .history = history};
    }
    const double queueWait = PaceAfter(facts.queueFaults++, reply, attempt);
    return {.decision = Decision::TryAgain,
        .reason = Reason::PassingFault,
        .queueWait = queueWait,
        .facts = facts,
        .history = history};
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
        .reason = Reason::RefusedForGood,
        .wait = wait,
        .queueWait = history.isOutOfTheWay ? PaceAfter(facts.queueFaults, reply, attempt) : wait,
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

}

std::optional<Api::Outcome> ClassOf(const Reply& reply)
{
    if (!reply.outcome)
        return std::nullopt;
    // What its caller heard of as a failure failed, even where the status says delivered.
    const Api::Outcome outcome = reply.outcome->Class();
    return outcome == Api::Outcome::Delivered && !reply.isSuccess ? Api::Outcome::PassingFault : outcome;
}

Turn TurnOf(const Facts& facts, const std::optional<Clock::Instant>& headFailingSince, Clock::Instant now)
{
    if (!headFailingSince || Clock::ToSeconds(now - *headFailingSince) < TRY_NEXT_AFTER_SECONDS)
        return Turn::Head;
    // A delivery since it began to fail: its next try shows whether it fails alone.
    if (facts.lastDelivery && *facts.lastDelivery > *headFailingSince)
        return Turn::Head;
    return facts.lastTurn == Turn::Head ? Turn::Next : Turn::Head;
}

Verdict Decide(const Reply& reply, const History& history, const Facts& facts, const Try& attempt)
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
    return now >= *sentAt + Clock::FromSeconds(REPLY_TIMEOUT_SECONDS) + lateWindow;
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
