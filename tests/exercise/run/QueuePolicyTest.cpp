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
/// Four faults, for two minutes, while the queue delivered the other records.
const History FailingAlone{.faults = 4, .aloneFaults = 4, .aloneSeconds = 120};
/// Failed alone long enough, before a restart too: out of the queue's way.
const History Aside{.faults = 9, .aloneFaults = 5, .aloneSeconds = 130};
/// The queue delivered others since this record began to fail, and none failed since.
const Run Alone{.othersWentThrough = true, .secondsSinceTry = 30};
/// The queue delivered others once, but since then the others fail as well: the whole backend is down.
const Run Outage{.othersWentThrough = true, .othersFail = true, .secondsSinceTry = 30};
/// After a restart, before the queue has delivered anything.
const Run Restarted{.secondsSinceTry = 30};

/// A failure in the backend's own words, as its caller heard of it.
Reply Status(int status, QStringList codes = {})
{
    return {Api::ReplyOutcome(status, true, codes), std::move(codes)};
}
/// The same status from something in the backend's way: a page, or an empty body.
Reply Page(int status)
{
    return {Api::ReplyOutcome(status, false)};
}
Reply Refused(Api::ReplyOutcome outcome)
{
    return {outcome, outcome.IsUnauthorized() ? QStringList{"Unauthorized"} : QStringList()};
}
const Reply Delivered{Api::ReplyOutcome(201), {}, {}, true};
const Reply NoReply{Api::ReplyOutcome()};
const Reply AskedToWait{Api::ReplyOutcome(429), {}, Api::Headers{{"Retry-After", "20"}}};
const Reply AskedToWaitLong{Api::ReplyOutcome(503), {}, Api::Headers{{"Retry-After", "120"}}};
const Reply AskedToWaitTooLong{Api::ReplyOutcome(503), {}, Api::Headers{{"Retry-After", "86400"}}};
const Api::ReplyOutcome Unauthorized(403, true, {"Unauthorized"});

const Case Cases[] = {
    {"delivered", Delivered, Answer, {}, Deliver, Reason::Delivered},
    {"a repeat that the backend has", Status(409, {"EntryAlreadyExists"}), Answer, {}, Deliver, Reason::AlreadyThere},
    {"a summary that the backend has", Status(409, {"SessionSummaryAlreadyExists"}), Answer, {}, Deliver,
        Reason::AlreadyThere},
    {"a redirect that says the backend has it", {Api::ReplyOutcome(302, true), {"EntryAlreadyExists"}}, Answer, {},
        TryAgain, Reason::PassingFault, 0.5},

    {"no network", {}, FailingAlone, Alone, TryAgain, Reason::Offline, 0},
    {"no network, out of the way", {}, Aside, Alone, TryAgain, Reason::Offline, 0},
    {"no reply", NoReply, Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"the fourth in a row", Status(503), {.faults = 3}, {}, TryAgain, Reason::PassingFault, 4},
    {"at the longest wait", Status(408), {.faults = 12}, {}, TryAgain, Reason::PassingFault, 30},
    {"a captive portal's page", {Api::ReplyOutcome(200).Unusable()}, Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a delivery whose caller heard of a failure", {Api::ReplyOutcome(200)}, Answer, {}, TryAgain, Reason::PassingFault,
        0.5},
    {"a backend that asks for a pause", AskedToWait, Answer, {}, TryAgain, Reason::PassingFault, 20},
    {"a backend that asks for two minutes", AskedToWaitLong, Answer, {}, TryAgain, Reason::PassingFault, 120},
    {"a backend that asks for a day", AskedToWaitTooLong, Answer, {}, TryAgain, Reason::PassingFault, 300},

    {"a portal's redirect", Page(302), Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a redirect with the backend's words", Status(302, {"Moved"}), Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a gateway's page that refuses", Page(403), {.refusals = 5}, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a gateway's page that finds nothing", Page(404), Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a gateway's 404 after the last step", Page(404), {.faults = 2}, {}, TryAgain, Reason::PassingFault, 2},

    {"an answer failing alone", Status(500), FailingAlone, Alone, StepAside, Reason::FailingAlone, 8},
    {"a report failing alone", Status(500),
        {.isSessionReport = true, .faults = 4, .aloneFaults = 4, .aloneSeconds = 120}, Alone, StepAside,
        Reason::FailingAlone, 8},
    {"failing alone, but not long enough", Status(500), {.faults = 4, .aloneFaults = 4, .aloneSeconds = 89}, Alone,
        TryAgain, Reason::PassingFault, 8},
    {"failing alone long enough, but tried too few times", Status(500),
        {.faults = 3, .aloneFaults = 3, .aloneSeconds = 600}, Alone, TryAgain, Reason::PassingFault, 4},
    {"an outage, however long", Status(500), {.faults = 40}, {}, TryAgain, Reason::PassingFault, 30},
    {"the first fault once a long outage is over", Status(503), {.faults = 40}, Alone, TryAgain, Reason::PassingFault,
        30},
    {"a lone fault, then an outage of everything", Status(503), FailingAlone, Outage, TryAgain, Reason::PassingFault,
        8},
    {"a lone fault, then no reply from anything", NoReply, FailingAlone, Outage, TryAgain, Reason::PassingFault, 8},
    {"a lone fault, then a restart", Status(500), FailingAlone, Restarted, StepAside, Reason::FailingAlone, 8},
    {"a lone fault, then a restart and an outage", Status(503), FailingAlone, {.othersFail = true}, TryAgain,
        Reason::PassingFault, 8},
    {"a fault after a restart, never alone before", Status(500), {.faults = 4}, Restarted, TryAgain,
        Reason::PassingFault, 8},
    {"a lone fault for an hour", Status(500), {.faults = 120, .aloneFaults = 120, .aloneSeconds = 3600}, Alone,
        StepAside, Reason::FailingAlone, ASIDE_LONGEST_WAIT_SECONDS},
    {"out of the way, after a restart", Status(500), Aside, Restarted, StepAside, Reason::FailingAlone, 256},
    {"out of the way, during an outage", Status(503), Aside, Outage, StepAside, Reason::FailingAlone, 256},
    {"out of the way, after the study has moved on", Status(500), Aside, Alone, StepAside, Reason::FailingAlone, 256},
    {"out of the way, then taken", Delivered, Aside, Restarted, Deliver, Reason::Delivered},
    {"out of the way, and then refused for good", Status(422),
        {.refusals = 5, .faults = 9, .aloneFaults = 5, .aloneSeconds = 130}, Alone, SetAside, Reason::RefusedForGood},
    {"out of the way, its session gone", Status(404, {"NotFound"}), Aside, Restarted, Drop, Reason::Gone},

    {"a first refusal", Status(422), Answer, {}, TryAgain, Reason::RefusedForGood, 0.5},
    {"the third refusal", Status(422), {.refusals = 2}, {}, TryAgain, Reason::RefusedForGood, 2},
    {"the fifth refusal", Status(422), {.refusals = 4}, {}, TryAgain, Reason::RefusedForGood, 8},
    {"the sixth refusal of an answer", Status(422), {.refusals = 5}, {}, SetAside, Reason::RefusedForGood},
    {"the sixth refusal of a report", Status(422), {.isSessionReport = true, .refusals = 5}, {}, Drop,
        Reason::RefusedForGood},
    {"not found while a step is ahead", Status(404), Answer, {.isStepAhead = true}, TryAgain, Reason::NotThereYet,
        10.5},
    {"not found after the last step", Status(404), Answer, {}, Drop, Reason::Gone},
    {"a report not found", Status(404), Report, {}, Drop, Reason::Gone},

    {"a 401 under a login that is over", Status(401), Answer, {}, KeepForNextLogin, Reason::LoginEnded},
    {"the first login that the backend ends", Refused(Api::ReplyOutcome(401).LoginEnded()), Answer, {},
        KeepForNextLogin, Reason::LoginEnded},
    {"the end of a login, for a report", Refused(Api::ReplyOutcome(401).LoginEnded()), Report, {}, KeepForNextLogin,
        Reason::LoginEnded},
    {"the end of a login, with the code", Refused(Unauthorized.LoginEnded()), FailingAlone, Alone, KeepForNextLogin,
        Reason::LoginEnded},
    {"the end of a login, for a record refused before", Refused(Unauthorized.LoginEnded()), {.refusals = 5}, {},
        KeepForNextLogin, Reason::LoginEnded},
    {"a 401 right after a renewal", Refused(Api::ReplyOutcome(401).LoginHeld()), Answer, {}, TryAgain,
        Reason::RefusedForGood, 0.5},
    {"unauthorized right after a renewal", Refused(Unauthorized.LoginHeld()), {.refusals = 5}, {}, SetAside,
        Reason::RefusedForGood},
    {"a gateway's 401 right after a renewal", Refused(Api::ReplyOutcome(401, false).LoginHeld()), {.refusals = 5}, {},
        TryAgain, Reason::PassingFault, 0.5},
};

TEST(QueuePolicyTest, DecidesEachCase)
{
    for (const Case& each : Cases) {
        const Verdict verdict = Decide(each.reply, each.history, each.run);
        EXPECT_EQ(verdict.decision, each.decision) << each.name;
        EXPECT_EQ(verdict.reason, each.reason) << each.name;
        // What is tried again, out of the way or not, says when.
        if (each.decision == TryAgain || each.decision == StepAside) {
            EXPECT_DOUBLE_EQ(verdict.wait, each.wait) << each.name;
        }
    }
}

/// What a try adds to what the record has met, which is stored with it, and the queue's own pace.
TEST(QueuePolicyTest, CountsWhatEachTryMeets)
{
    const History before{.refusals = 1, .faults = 2, .aloneFaults = 1, .aloneSeconds = 10};

    const Verdict alone =
        Decide(Status(500), before, {.queueFaults = 3, .othersWentThrough = true, .secondsSinceTry = 7.5});
    EXPECT_EQ(alone.history, (History{.refusals = 1, .faults = 3, .aloneFaults = 2, .aloneSeconds = 17.5}));
    // Alone, its faults say nothing of the backend: the others go on at once, unless the backend asks for a pause.
    EXPECT_EQ(alone.queueFaults, 3);
    EXPECT_FALSE(alone.queueWait);
    EXPECT_EQ(Decide(AskedToWaitLong, before, Alone).queueWait, 120);

    const Verdict outage = Decide(
        Status(503), before, {.queueFaults = 8, .othersWentThrough = true, .othersFail = true, .secondsSinceTry = 7.5});
    EXPECT_EQ(outage.history, (History{.refusals = 1, .faults = 3, .aloneFaults = 1, .aloneSeconds = 10}));
    EXPECT_EQ(outage.queueWait, 30);

    const Verdict paused = Decide(AskedToWaitLong, before, {});
    EXPECT_EQ(paused.queueWait, 120);

    // Out of the way, its faults do not slow the others, unless the backend asks for a pause.
    const History aside{.faults = 9, .aloneFaults = 5, .aloneSeconds = 130};
    const Verdict stepsAside = Decide(Status(500), aside, {.queueFaults = 3});
    EXPECT_EQ(stepsAside.decision, StepAside);
    EXPECT_FALSE(stepsAside.queueWait);
    EXPECT_EQ(stepsAside.queueFaults, 3);
    EXPECT_EQ(Decide(AskedToWaitLong, aside, {}).queueWait, 120);

    const Verdict refused = Decide(Status(422), before, {.queueFaults = 3});
    EXPECT_EQ(refused.history.refusals, 2);
    EXPECT_EQ(refused.history.faults, 2);
    EXPECT_EQ(refused.queueFaults, 3) << "A refusal neither slows the queue nor speeds it up.";
    EXPECT_FALSE(refused.queueWait);

    EXPECT_EQ(Decide(Refused(Unauthorized.LoginEnded()), before, {}).history, before);

    // Without a network the queue looks for one less and less often, at the retry pace.
    const Verdict offline = Decide({}, before, {.queueFaults = 3, .offlineChecks = 3});
    EXPECT_EQ(offline.history, before);
    EXPECT_EQ(offline.queueFaults, 3);
    EXPECT_EQ(offline.offlineChecks, 4);
    EXPECT_EQ(offline.queueWait, 4);
    EXPECT_EQ(Decide({}, before, {.offlineChecks = 20}).queueWait, Api::RetryPace::LongestSeconds);
    EXPECT_EQ(Decide(Status(503), before, {.offlineChecks = 20}).offlineChecks, 0) << "Any reply ends the count.";

    // A pause asked for until a date counts from the time that the queue gives, not from the clock on the wall.
    const DateTimeOffset now =
        DateTimeOffset::FromQDateTime(QDateTime::fromString("2031-05-06T10:00:00Z", Qt::ISODate));
    const Reply untilADate{Api::ReplyOutcome(503), {}, Api::Headers{{"Retry-After", "Tue, 06 May 2031 10:02:00 GMT"}}};
    EXPECT_EQ(Decide(untilADate, Answer, {.now = now}).wait, 120);
    EXPECT_EQ(Decide(untilADate, Answer, {.now = now}).queueWait, 120);

    const Verdict delivered = Decide(Delivered, before, {.queueFaults = 3});
    EXPECT_EQ(delivered.queueFaults, 0);
    EXPECT_EQ(delivered.queueWait, 0) << "The others that are due go at once.";
}

}
}
