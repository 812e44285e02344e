#include "exercise/run/queue/QueuePolicy.h"

#include <gtest/gtest.h>

namespace Quorvane::Veltaro::QueuePolicy {
namespace {

using Api::Outcome;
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
const History FailingAlone{.faults = 4, .failingSeconds = 120, .othersDeliveredMeanwhile = true};
/// Just as long, but nothing went through meanwhile: an outage.
const History FailingInAnOutage{.faults = 4, .failingSeconds = 120};

Reply Status(Outcome outcome, QStringList codes = {})
{
    return {outcome, false, std::move(codes)};
}
const Reply NotFound{Outcome::RefusedForGood, true};
const Reply AskedToWait{Outcome::PassingFault, false, {}, Api::Headers{{"Retry-After", "20"}}};

const Case Cases[] = {
    {"delivered", Status(Outcome::Delivered), Answer, {}, Deliver, Reason::Delivered},
    {"a repeat that the backend has", Status(Outcome::RefusedForGood, {"EntryAlreadyExists"}), Answer, {}, Deliver,
        Reason::AlreadyThere},
    {"a summary that the backend has", Status(Outcome::RefusedForGood, {"SessionSummaryAlreadyExists"}), Answer, {},
        Deliver, Reason::AlreadyThere},

    {"no network", {}, FailingAlone, {}, TryAgain, Reason::Offline, 1},
    {"a first passing fault", Status(Outcome::PassingFault), Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"the fourth in a row", Status(Outcome::PassingFault), {.faults = 3}, {}, TryAgain, Reason::PassingFault, 4},
    {"at the longest wait", Status(Outcome::PassingFault), {.faults = 12}, {}, TryAgain, Reason::PassingFault, 30},
    {"a backend that asks for a pause", AskedToWait, Answer, {}, TryAgain, Reason::PassingFault, 20},
    {"an answer failing alone", Status(Outcome::PassingFault), FailingAlone, {}, SetAside, Reason::FailingAlone},
    {"a report failing alone", Status(Outcome::PassingFault),
        {.isSessionReport = true, .faults = 4, .failingSeconds = 120, .othersDeliveredMeanwhile = true}, {}, Drop,
        Reason::FailingAlone},
    {"failing alone, but not long enough", Status(Outcome::PassingFault),
        {.faults = 4, .failingSeconds = 119, .othersDeliveredMeanwhile = true}, {}, TryAgain, Reason::PassingFault, 8},
    {"failing alone long enough, but tried too few times", Status(Outcome::PassingFault),
        {.faults = 3, .failingSeconds = 600, .othersDeliveredMeanwhile = true}, {}, TryAgain, Reason::PassingFault, 4},
    {"an outage, however long", Status(Outcome::PassingFault), {.faults = 40, .failingSeconds = 3600}, {}, TryAgain,
        Reason::PassingFault, 30},
    {"an outage of two minutes", Status(Outcome::PassingFault), FailingInAnOutage, {}, TryAgain, Reason::PassingFault,
        8},

    {"a first refusal", Status(Outcome::RefusedForGood), Answer, {}, TryAgain, Reason::RefusedForGood, 0.5},
    {"the sixth refusal of an answer", Status(Outcome::RefusedForGood), {.refusals = 5}, {}, SetAside,
        Reason::RefusedForGood},
    {"the sixth refusal of a report", Status(Outcome::RefusedForGood), {.isSessionReport = true, .refusals = 5}, {},
        Drop, Reason::RefusedForGood},
    {"not found while a step is ahead", NotFound, Answer, {.isStepAhead = true}, TryAgain, Reason::NotThereYet, 10.5},
    {"not found after the last step", NotFound, Answer, {}, Drop, Reason::Gone},
    {"a report not found", NotFound, Report, {}, Drop, Reason::Gone},

    {"a refused login", Status(Outcome::LoginRefused), Answer, {}, KeepForNextLogin, Reason::LoginEnded},
    {"a refused login, with the code", Status(Outcome::LoginRefused, {"Unauthorized"}), Answer, {}, KeepForNextLogin,
        Reason::LoginEnded},
    {"a refused login of a report", Status(Outcome::LoginRefused), Report, {}, KeepForNextLogin, Reason::LoginEnded},
    {"a refused login of an answer that failed long", Status(Outcome::LoginRefused), FailingAlone, {}, KeepForNextLogin,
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
