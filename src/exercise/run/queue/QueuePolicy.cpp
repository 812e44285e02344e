#include "exercise/run/queue/QueuePolicy.h"

namespace Quorvane::Veltaro::QueuePolicy {

bool IsAlreadyThere(const QStringList& errorCodes)
{
    return errorCodes.contains("EntryAlreadyExists") || errorCodes.contains("SessionSummaryAlreadyExists");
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
    using enum Decision;
    // What a participant gave is kept; what the app said of a session only tells what the backend can do without.
    const Decision giveUp = history.isSessionReport ? Drop : SetAside;

    if (!reply.outcome)
        return {TryAgain, Reason::Offline, OFFLINE_WAIT_SECONDS};
    if (IsAlreadyThere(reply.errorCodes))
        return {Deliver, Reason::AlreadyThere};

    switch (*ClassOf(reply)) {
    case Api::Outcome::Delivered:
        return {Deliver, Reason::Delivered};
    case Api::Outcome::LoginRefused:
        // The backend refuses whoever sends it, not what is sent.
        return {KeepForNextLogin, Reason::LoginEnded};
    case Api::Outcome::PassingFault: {
        // Only what failed while the backend took others counts: an outage of the whole backend sets nothing aside.
        if (history.othersDeliveredMeanwhile && history.aloneFaults + 1 >= LONGEST_FAULT_TRIES
            && history.aloneSeconds >= LONGEST_FAULT_SECONDS)
            return {giveUp, Reason::FailingAlone};
        return {TryAgain, Reason::PassingFault, Api::RetryPace::After(history.faults, reply.headers)};
    }
    case Api::Outcome::RefusedForGood:
        break;
    }

    if (reply.outcome->IsNotFound()) {
        if (run.isStepAhead)
            return {TryAgain, Reason::NotThereYet, NOT_THERE_YET_WAIT_SECONDS};
        return {Drop, Reason::Gone};
    }
    if (history.refusals + 1 >= REFUSED_SEND_TRIES)
        return {giveUp, Reason::RefusedForGood};
    return {TryAgain, Reason::RefusedForGood, Api::RetryPace::After(history.refusals, reply.headers)};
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
        return "failing alone while the backend takes everything else";
    case Reason::LoginEnded:
        return "the login has ended";
    }
    return {};
}

}
