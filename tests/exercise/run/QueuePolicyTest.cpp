#include "exercise/run/queue/QueuePolicy.h"

#include <gtest/gtest.h>

namespace Quorvane::Veltaro::QueuePolicy {
namespace {

using enum Decision;

struct Case {
    const char* name;
    Reply reply;
    History history;
    Run run;
    Decision decision;
    Reason reason;
    /// Checked for TryAgain only.
    double wait = 0;
};

const History Answer;
const History Report{.isSessionReport = true};
/// Failing for two minutes and five tries with this one, while the backend took other requests.
const History FailingAlone{.faults = 4, .aloneFaults = 4, .aloneSeconds = 120, .othersDeliveredMeanwhile = true};
/// Just as long, but nothing went through since its last try: an outage.
const History FailingInAnOutage{.faults = 4, .aloneFaults = 4, .aloneSeconds = 120};

/// A failure, as its caller heard of it.
Reply Status(int status, QStringList codes = {})
{
    return {Api::ReplyOutcome(status, true, codes), std::move(codes)};
}
const Reply Delivered{Api::ReplyOutcome(201), {}, {}, true};
const Reply NoReply{Api::ReplyOutcome()};
const Reply AskedToWait{Api::ReplyOutcome(429), {}, Api::Headers{{"Retry-After", "20"}}};

const Case Cases[] = {
    {"delivered", Delivered, Answer, {}, Deliver, Reason::Delivered},
    {"a repeat that the backend has", Status(409, {"EntryAlreadyExists"}), Answer, {}, Deliver, Reason::AlreadyThere},
    {"a summary that the backend has", Status(409, {"SessionSummaryAlreadyExists"}), Answer, {}, Deliver,
        Reason::AlreadyThere},

    {"no network", {}, FailingAlone, {}, TryAgain, Reason::Offline, 1},
    {"no reply", NoReply, Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"the fourth in a row", Status(503), {.faults = 3}, {}, TryAgain, Reason::PassingFault, 4},
    {"at the longest wait", Status(408), {.faults = 12}, {}, TryAgain, Reason::PassingFault, 30},
    {"a captive portal's page", {Api::ReplyOutcome(200).Unusable()}, Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a delivery whose caller heard of a failure", {Api::ReplyOutcome(200)}, Answer, {}, TryAgain, Reason::PassingFault,
        0.5},
    {"a backend that asks for a pause", AskedToWait, Answer, {}, TryAgain, Reason::PassingFault, 20},
    {"an answer failing alone", Status(500), FailingAlone, {}, SetAside, Reason::FailingAlone},
    {"a report failing alone", Status(500),
        {.isSessionReport = true, .faults = 4, .aloneFaults = 4, .aloneSeconds = 120, .othersDeliveredMeanwhile = true},
        {}, Drop, Reason::FailingAlone},
    {"failing alone, but not long enough", Status(500),
        {.faults = 4, .aloneFaults = 4, .aloneSeconds = 119, .othersDeliveredMeanwhile = true}, {}, TryAgain,
        Reason::PassingFault, 8},
    {"failing alone long enough, but tried too few times", Status(500),
        {.faults = 3, .aloneFaults = 3, .aloneSeconds = 600, .othersDeliveredMeanwhile = true}, {}, TryAgain,
        Reason::PassingFault, 4},
    {"an outage, however long", Status(500), {.faults = 40}, {}, TryAgain, Reason::PassingFault, 30},
    {"the first fault once a long outage is over", Status(503), {.faults = 40, .othersDeliveredMeanwhile = true}, {},
        TryAgain, Reason::PassingFault, 30},
    {"an outage of two minutes", Status(500), FailingInAnOutage, {}, TryAgain, Reason::PassingFault, 8},

    {"a first refusal", Status(422), Answer, {}, TryAgain, Reason::RefusedForGood, 0.5},
    {"the sixth refusal of an answer", Status(422), {.refusals = 5}, {}, SetAside, Reason::RefusedForGood},
    {"the sixth refusal of a report", Status(422), {.isSessionReport = true, .refusals = 5}, {}, Drop,
        Reason::RefusedForGood},
    {"not found while a step is ahead", Status(404), Answer, {.isStepAhead = true}, TryAgain, Reason::NotThereYet,
        10.5},
    {"not found after the last step", Status(404), Answer, {}, Drop, Reason::Gone},
    {"a report not found", Status(404), Report, {}, Drop, Reason::Gone},

    {"a refused login", Status(401), Answer, {}, KeepForNextLogin, Reason::LoginEnded},
    {"a refused login, with the code", Status(403, {"Unauthorized"}), Answer, {}, KeepForNextLogin, Reason::LoginEnded},
    {"a refused login of a report", Status(401), Report, {}, KeepForNextLogin, Reason::LoginEnded},
    {"a refused login of an answer that failed long", Status(401), FailingAlone, {}, KeepForNextLogin,
        Reason::LoginEnded},
};

TEST(QueuePolicyTest, DecidesEachCase)
{
    for (const Case& each : Cases) {
        const Verdict verdict = Decide(each.reply, each.history, each.run);
        EXPECT_EQ(verdict.decision, each.decision) << each.name;
        EXPECT_EQ(verdict.reason, each.reason) << each.name;
        if (each.decision == TryAgain) {
            EXPECT_DOUBLE_EQ(verdict.wait, each.wait) << each.name;
        }
    }
}

}
}
