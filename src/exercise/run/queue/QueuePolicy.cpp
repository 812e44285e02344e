#include "exercise/run/queue/QueuePolicy.h"

namespace Quorvane::Veltaro::QueuePolicy {
namespace {

/// Once one record is through, the others that are due go at once.
Verdict Deliver(Reason reason, const History& history)
{
    return {.decision = Decision::Deliver, .reason = reason, .queueWait = 0, .queueFaults = 0, .history = history};
}

/// What a participant gave is kept; what the app said of a session only tells what the backend can do without.
Verdict GiveUp(Reason reason, const Run& run, const History& history)
{
    const Decision decision = history.isSessionReport ? Decision::Drop : Decision::SetAside;
    return {.decision = decision, .reason = reason, .queueFaults = run.queueFaults, .history = history};
}

Verdict PassingFault(const Reply& reply, const Run& run, History history)
{
    const int faults = history.faults;
    // Only what failed while the queue delivered others counts: an outage of the whole backend, or of the routes that
    // the others take too, says nothing of the record.
    const bool isAlone = IsAlone(run, history);
    if (isAlone) {
        ++history.aloneFaults;
        history.aloneSeconds += run.secondsSinceTry;
    }
    ++history.faults;
    // Out of the way, it may wait longer between its tries, since nothing waits for it. Alone or out of the way, its
    // faults say nothing of the backend: the others go on at once, unless the backend asks for a pause.
    const bool isAside = IsOutOfTheWay(history);
    const bool slowsOthers = !isAlone && !isAside;
    const bool isPauseAsked = reply.headers && Api::RetryAfter(*reply.headers, run.now);
    return {.decision = isAside ? Decision::StepAside : Decision::TryAgain,
        .reason = isAside ? Reason::FailingAlone : Reason::PassingFault,
        .wait = Api::RetryPace::After(
            faults, reply.headers, run.now, isAside ? ASIDE_LONGEST_WAIT_SECONDS : Api::RetryPace::LongestSeconds),
        .queueWait = slowsOthers || isPauseAsked
            ? std::optional(Api::RetryPace::After(run.queueFaults, reply.headers, run.now))
            : std::nullopt,
        .queueFaults = slowsOthers ? run.queueFaults + 1 : run.queueFaults,
        .history = history};
}

Verdict Refusal(const Reply& reply, const Run& run, History history)
{
    if (reply.outcome->IsNotFound()) {
        if (run.isStepAhead) {
            return {.decision = Decision::TryAgain,
                .reason = Reason::NotThereYet,
                .wait = NOT_THERE_YET_WAIT_SECONDS,
                .queueFaults = run.queueFaults,
                .history = history};
        }
        return {.decision = Decision::Drop, .reason = Reason::Gone, .queueFaults = run.queueFaults, .history = history};
    }
    const double wait = Api::RetryPace::After(history.refusals, reply.headers, run.now);
    if (++history.refusals >= REFUSED_SEND_TRIES)
        return GiveUp(Reason::RefusedForGood, run, history);
    return {.decision = Decision::TryAgain,
        .reason = Reason::RefusedForGood,
        .wait = wait,
        .queueFaults = run.queueFaults,
        .history = history};
}

/// The backend has refused the login itself, its renewal; or the record was sent under a login that is over, such
/// as one ending at a logout. Either way the record says nothing of itself, and the next login sends it again. One
/// that the backend refuses so under a login that it still takes is a refusal for good, which the client tells.
Verdict LoginRefused(const Run& run, const History& history)
{
    return {.decision = Decision::KeepForNextLogin,
        .reason = Reason::LoginEnded,
        .queueFaults = run.queueFaults,
        .history = history};
}

}

bool IsAlreadyThere(const QStringList& errorCodes)
{
    return errorCodes.contains("EntryAlreadyExists") || errorCodes.contains("SessionSummaryAlreadyExists");
}

bool IsAlone(const Run& run, const History& history)
{
    // After a restart, what waits behind it cannot be sent to tell: what it met before the restart does.
    return (run.othersWentThrough || history.aloneFaults > 0) && !run.othersFail;
}

bool IsOutOfTheWay(const History& history)
{
    return history.aloneFaults >= LONGEST_FAULT_TRIES && history.aloneSeconds >= LONGEST_FAULT_SECONDS;
}

std::optional<Api::Outcome> ClassOf(const Reply& reply)
{
    if (!reply.outcome)
        return std::nullopt;
    // What its caller heard of as a failure failed, even where the status says delivered.
    const Api::Outcome outcome = reply.outcome->Class();
    return outcome == Api::Outcome::Delivered && !reply.isSuccess ? Api::Outcome::PassingFault : outcome;
}

Verdict Decide(const Reply& reply, const History& history, const Run& run)
{
    // Nothing was sent, so the record's wait does not grow; the queue looks for a network less and less often.
    if (!reply.outcome) {
        return {.decision = Decision::TryAgain,
            .reason = Reason::Offline,
            .queueWait = Api::RetryPace::After(run.offlineChecks),
            .queueFaults = run.queueFaults,
            .offlineChecks = run.offlineChecks + 1,
            .history = history};
    }
    // Error codes are only ever read from the backend's own list of errors.
    if (reply.outcome->IsBackendsWord() && IsAlreadyThere(reply.errorCodes))
        return Deliver(Reason::AlreadyThere, history);

    switch (*ClassOf(reply)) {
    case Api::Outcome::Delivered:
        return Deliver(Reason::Delivered, history);
    case Api::Outcome::LoginRefused:
        return LoginRefused(run, history);
    case Api::Outcome::PassingFault:
        return PassingFault(reply, run, history);
    case Api::Outcome::RefusedForGood:
        return Refusal(reply, run, history);
    }
    return PassingFault(reply, run, history);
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
        return "failing alone: the backend took others in this run or when it first failed alone, and no other route "
               "fails since";
    case Reason::LoginEnded:
        return "the login has ended";
    }
    return {};
}

}
