#include "exercise/run/queue/QueuePolicy.h"

#include <gtest/gtest.h>

namespace Quorvane::Veltaro::QueuePolicy {
namespace {

using enum Decision;

Clock::Instant At(double seconds)
{
    return Clock::Instant{} + Clock::FromSeconds(seconds);
}

/// What the backend has shown and the moment of the try, as the queue gives them.
struct Moment {
    Facts facts;
    Try attempt{.now = At(200)};
};

struct Case {
    const char* name;
    Reply reply;
    History history;
    Moment moment;
    Decision decision;
    Reason reason;
    /// For TryAgain the queue's wait, for LetOthersPass the record's own.
    double wait = 0;
};

const History Answer;
const History Report{.isSessionReport = true};
/// The backend took others while it failed, before a restart too.
const History OutOfTheWay{.faults = 9, .isOutOfTheWay = true};
/// It began to fail at 50 s, and the backend has taken another record since.
const Moment Alone{{.lastDelivery = At(100)}, {.failingSince = At(50), .now = At(200)}};
/// It began to fail at 50 s, and the backend has taken nothing since: the whole backend, or the route of every record
/// tried, is down.
const Moment Outage{{.lastDelivery = At(10), .queueFaults = 3}, {.failingSince = At(50), .now = At(200)}};
/// Its first fault, after others went through.
const Moment FirstFault{{.lastDelivery = At(100)}, {.now = At(200)}};
/// After a restart, or for a new participant: nothing shown yet.
const Moment Anew{{}, {.failingSince = At(150), .now = At(200)}};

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
const Reply AskedToWaitForAges{Api::ReplyOutcome(503), {}, Api::Headers{{"Retry-After", "10000000000"}}};
const Api::ReplyOutcome Unauthorized(403, true, {"Unauthorized"});

/// The queue after that many passing faults in a row.
Moment Faults(int count)
{
    return {{.queueFaults = count}, {.failingSince = At(190), .now = At(200)}};
}
/// The same, where the backend has answered another request in its own words since the queue began to fail.
Moment HeardAfter(int count)
{
    return {{.queueFaults = count, .faultingSince = At(100), .lastWord = At(150)},
        {.failingSince = At(100), .now = At(200)}};
}

const Case Cases[] = {
    {"delivered", Delivered, Answer, {}, Deliver, Reason::Delivered},
    {"a repeat that the backend has", Status(409, {"EntryAlreadyExists"}), Answer, {}, Deliver, Reason::AlreadyThere},
    {"a summary that the backend has", Status(409, {"SessionSummaryAlreadyExists"}), Answer, {}, Deliver,
        Reason::AlreadyThere},
    {"a redirect that says the backend has it", {Api::ReplyOutcome(302, true), {"EntryAlreadyExists"}}, Answer, {},
        TryAgain, Reason::PassingFault, 0.5},

    {"no network", {}, Answer, Alone, TryAgain, Reason::Offline, 0.5},
    {"no network, out of the way", {}, OutOfTheWay, Alone, TryAgain, Reason::Offline, 0.5},
    {"no reply", NoReply, Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"the queue's fourth fault in a row", Status(503), Answer, Faults(3), TryAgain, Reason::PassingFault, 4},
    {"the queue's ninth fault in a row", Status(408), Answer, Faults(8), TryAgain, Reason::PassingFault, 128},
    {"at the queue's longest wait", Status(500), Answer, Faults(12), TryAgain, Reason::PassingFault,
        LONGEST_WAIT_SECONDS},
    {"a captive portal's page", {Api::ReplyOutcome(200).Unusable()}, Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a delivery whose caller heard of a failure", {Api::ReplyOutcome(200)}, Answer, {}, TryAgain, Reason::PassingFault,
        0.5},
    {"a backend that asks for a pause", AskedToWait, Answer, {}, TryAgain, Reason::PassingFault, 20},
    {"a backend that asks for two minutes", AskedToWaitLong, Answer, {}, TryAgain, Reason::PassingFault, 120},
    {"a backend that asks for a day", AskedToWaitTooLong, Answer, {}, TryAgain, Reason::PassingFault, 300},
    {"a backend that asks for ten digits of seconds", AskedToWaitForAges, Answer, {}, TryAgain, Reason::PassingFault,
        LONGEST_WAIT_SECONDS},

    // The backend answers other requests: the route of the records fails, or the records do.
    {"the first fault after the backend was heard", Status(500), Answer, HeardAfter(0), TryAgain, Reason::PassingFault,
        HEARD_SHORTEST_WAIT_SECONDS},
    {"the seventh fault after the backend was heard", Status(500), Answer, HeardAfter(6), TryAgain,
        Reason::PassingFault, 32},
    {"a long fault while the backend is heard", Status(500), Answer, HeardAfter(12), TryAgain, Reason::PassingFault,
        HEARD_LONGEST_WAIT_SECONDS},
    {"a pause asked for while the backend is heard", AskedToWaitLong, Answer, HeardAfter(12), TryAgain,
        Reason::PassingFault, 120},

    {"a portal's redirect", Page(302), Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a redirect with the backend's words", Status(302, {"Moved"}), Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a gateway's page that refuses", Page(403), {.refusals = 5}, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a gateway's page that finds nothing", Page(404), Answer, {}, TryAgain, Reason::PassingFault, 0.5},
    {"a gateway's 404 after the last step", Page(404), Answer, Faults(2), TryAgain, Reason::PassingFault, 2},

    // Whether it fails alone is what the backend has shown since it began to fail.
    {"an answer failing alone", Status(500), {.faults = 3}, Alone, LetOthersPass, Reason::FailingAlone, 4},
    {"a report failing alone", Status(500), {.isSessionReport = true, .faults = 3}, Alone, LetOthersPass,
        Reason::FailingAlone, 4},
    {"an outage of everything", Status(503), {.faults = 3}, Outage, TryAgain, Reason::PassingFault, 4},
    {"no reply from anything", NoReply, {.faults = 3}, Outage, TryAgain, Reason::PassingFault, 4},
    {"one route down, the next record on it failing too", Status(500), Answer, Outage, TryAgain, Reason::PassingFault,
        4},
    {"its first fault, after others went through", Status(500), Answer, FirstFault, TryAgain, Reason::PassingFault,
        0.5},
    {"an outage, after a restart", Status(503), {.faults = 4}, Anew, TryAgain, Reason::PassingFault, 0.5},
    {"a lone fault not shown before a restart", Status(500), {.faults = 4}, Anew, TryAgain, Reason::PassingFault, 0.5},
    {"a new participant's first fault", Status(500), Answer, Anew, TryAgain, Reason::PassingFault, 0.5},
    {"a lone fault for an hour", Status(500), {.faults = 120, .isOutOfTheWay = true}, Alone, LetOthersPass,
        Reason::FailingAlone, LONGEST_WAIT_SECONDS},
    {"out of the way, after a restart", Status(500), OutOfTheWay, Anew, LetOthersPass, Reason::FailingAlone, 256},
    {"out of the way, during an outage", Status(503), OutOfTheWay, Outage, LetOthersPass, Reason::FailingAlone, 256},
    {"out of the way, then taken", Delivered, OutOfTheWay, Anew, Deliver, Reason::Delivered},
    {"out of the way, then refused", Status(422), {.refusals = 2, .faults = 9, .isOutOfTheWay = true}, Alone,
        LetOthersPass, Reason::Refused, 2},
    {"out of the way, and then refused for good", Status(422), {.refusals = 5, .faults = 9, .isOutOfTheWay = true},
        Alone, SetAside, Reason::RefusedForGood},
    {"out of the way, its session gone", Status(404, {"NotFound"}), OutOfTheWay, Anew, Drop, Reason::Gone},

    {"a first refusal", Status(422), Answer, {}, TryAgain, Reason::Refused, 0.5},
    {"the third refusal", Status(422), {.refusals = 2}, {}, TryAgain, Reason::Refused, 2},
    {"the fifth refusal", Status(422), {.refusals = 4}, {}, TryAgain, Reason::Refused, 8},
    {"the sixth refusal of an answer", Status(422), {.refusals = 5}, {}, SetAside, Reason::RefusedForGood},
    {"the sixth refusal of a report", Status(422), {.isSessionReport = true, .refusals = 5}, {}, Drop,
        Reason::RefusedForGood},
    {"not found while a step is ahead", Status(404), Answer, {{}, {.isStepAhead = true}}, TryAgain, Reason::NotThereYet,
        NOT_THERE_YET_WAIT_SECONDS},
    {"not found after the last step", Status(404), Answer, {}, Drop, Reason::Gone},
    {"a report not found", Status(404), Report, {}, Drop, Reason::Gone},

    {"a 401 under a login that is over", Status(401), Answer, {}, KeepForNextLogin, Reason::LoginEnded},
    {"the first login that the backend ends", Refused(Api::ReplyOutcome(401).LoginEnded()), Answer, {},
        KeepForNextLogin, Reason::LoginEnded},
    {"the end of a login, for a report", Refused(Api::ReplyOutcome(401).LoginEnded()), Report, {}, KeepForNextLogin,
        Reason::LoginEnded},
    {"the end of a login, with the code", Refused(Unauthorized.LoginEnded()), OutOfTheWay, Alone, KeepForNextLogin,
        Reason::LoginEnded},
    {"the end of a login, for a record refused before", Refused(Unauthorized.LoginEnded()), {.refusals = 5}, {},
        KeepForNextLogin, Reason::LoginEnded},
    {"a 401 right after a renewal", Refused(Api::ReplyOutcome(401).LoginHeld()), Answer, {}, TryAgain, Reason::Refused,
        0.5},
    {"unauthorized right after a renewal", Refused(Unauthorized.LoginHeld()), {.refusals = 5}, {}, SetAside,
        Reason::RefusedForGood},
    {"a gateway's 401 right after a renewal", Refused(Api::ReplyOutcome(401, false).LoginHeld()), {.refusals = 5}, {},
        TryAgain, Reason::PassingFault, 0.5},
};

TEST(QueuePolicyTest, DecidesEachCase)
{
    for (const Case& each : Cases) {
        const Verdict verdict = Decide(each.reply, each.history, each.moment.facts, each.moment.attempt);
        EXPECT_EQ(verdict.decision, each.decision) << each.name;
        EXPECT_EQ(verdict.reason, each.reason) << each.name;
        if (each.decision == TryAgain) {
            EXPECT_DOUBLE_EQ(verdict.queueWait, each.wait) << each.name;
        }
        if (each.decision == LetOthersPass) {
            EXPECT_DOUBLE_EQ(verdict.wait, each.wait) << each.name;
        }
        // Once the backend has shown that it takes the others, it stays out of their way.
        EXPECT_EQ(verdict.history.isOutOfTheWay, each.decision == LetOthersPass || each.history.isOutOfTheWay)
            << each.name;
    }
}

/// What a try adds to what the record has met, which is stored with it, and to what the backend has shown the queue.
TEST(QueuePolicyTest, CountsWhatEachTryMeets)
{
    const History before{.refusals = 1, .faults = 2};

    // Alone, its faults say nothing of the backend: the queue keeps the pace it has, unless the backend asks for
    // a pause.
    const Verdict alone = Decide(Status(500), before, {.lastDelivery = At(100), .queueFaults = 3}, Alone.attempt);
    EXPECT_EQ(alone.history, (History{.refusals = 1, .faults = 3, .isOutOfTheWay = true}));
    EXPECT_EQ(alone.facts.queueFaults, 3);
    EXPECT_EQ(alone.queueWait, 4);
    EXPECT_EQ(Decide(AskedToWaitLong, before, Alone.facts, Alone.attempt).queueWait, 120);

    const Verdict outage = Decide(Status(503), before, Outage.facts, Outage.attempt);
    EXPECT_EQ(outage.history, (History{.refusals = 1, .faults = 3}));
    EXPECT_EQ(outage.facts.queueFaults, 4);
    EXPECT_EQ(outage.facts.lastDelivery, At(10));

    const Verdict refused = Decide(Status(422), before, Faults(3).facts, Faults(3).attempt);
    EXPECT_EQ(refused.history.refusals, 2);
    EXPECT_EQ(refused.history.faults, 2);
    EXPECT_EQ(refused.facts.queueFaults, 3) << "A refusal neither slows the queue nor speeds it up.";
    EXPECT_EQ(refused.queueWait, 1);

    EXPECT_EQ(Decide(Refused(Unauthorized.LoginEnded()), before, {}, {}).history, before);

    // Without a network the queue looks for one less and less often, at the retry pace.
    const Verdict offline = Decide({}, before, {.queueFaults = 3, .offlineChecks = 3}, {});
    EXPECT_EQ(offline.history, before);
    EXPECT_EQ(offline.facts.queueFaults, 3);
    EXPECT_EQ(offline.facts.offlineChecks, 4);
    EXPECT_EQ(offline.queueWait, 4);
    EXPECT_EQ(Decide({}, before, {.offlineChecks = 20}, {}).queueWait, Api::RetryPace::LongestSeconds);
    EXPECT_EQ(Decide(Status(503), before, {.offlineChecks = 20}, {}).facts.offlineChecks, 0)
        << "Any reply ends the count.";

    // A pause asked for until a date counts from the time that the queue gives, not from the clock on the wall.
    const DateTimeOffset now =
        DateTimeOffset::FromQDateTime(QDateTime::fromString("2031-05-06T10:00:00Z", Qt::ISODate));
    const Reply untilADate{Api::ReplyOutcome(503), {}, Api::Headers{{"Retry-After", "Tue, 06 May 2031 10:02:00 GMT"}}};
    EXPECT_EQ(Decide(untilADate, Answer, {}, {.wallNow = now}).queueWait, 120);

    const Verdict delivered = Decide(Delivered, before, Outage.facts, Outage.attempt);
    EXPECT_EQ(delivered.facts.queueFaults, 0);
    EXPECT_EQ(delivered.facts.lastDelivery, Outage.attempt.now);
    EXPECT_EQ(delivered.queueWait, 0) << "The next goes at once.";
}

/// The backend's word to any request of the app, after the queue began to fail, ends the wait that the queue built up,
/// once: while it goes on answering, the queue tries at least once a minute and at most six times.
TEST(QueuePolicyTest, TheBackendsWordElsewhereEndsTheQueuesWaitOnceAFaultBegan)
{
    EXPECT_FALSE(HeardFrom({}, At(200)).tryAt) << "Nothing fails.";
    EXPECT_EQ(HeardFrom({}, At(200)).facts.lastWord, At(200));

    // Ten faults in a row, the latest a while ago: the queue waits 256 s.
    const Facts failing{.queueFaults = 10, .faultingSince = At(0), .lastFault = At(150), .lastWord = At(-5)};
    const Heard back = HeardFrom(failing, At(200));
    EXPECT_EQ(back.tryAt, At(200));
    EXPECT_EQ(back.facts.queueFaults, 0) << "The pace begins anew.";
    EXPECT_EQ(back.facts.faultingSince, At(0));
    EXPECT_EQ(back.facts.turn, Turn::Head) << "The head goes first.";
    // No sooner than the shortest wait after the latest try, nor than the backend asked.
    Facts justTried = failing;
    justTried.lastFault = At(197);
    EXPECT_EQ(HeardFrom(justTried, At(200)).tryAt, At(197 + HEARD_SHORTEST_WAIT_SECONDS));
    Facts asked = failing;
    asked.askedUntil = At(260);
    EXPECT_EQ(HeardFrom(asked, At(200)).tryAt, At(260));

    // Heard once since the queue began to fail, the backend shows nothing new.
    EXPECT_FALSE(HeardFrom(back.facts, At(230)).tryAt);
    // A fault still keeps the queue's waits between the shortest and the longest.
    const Verdict after = Decide(Status(500), Answer, back.facts, {.failingSince = At(0), .now = At(201)});
    EXPECT_EQ(after.queueWait, HEARD_SHORTEST_WAIT_SECONDS);
    EXPECT_EQ(after.facts.lastFault, At(201));
    EXPECT_FALSE(HeardFrom(after.facts, At(205)).tryAt);
    // A delivery ends the fault: the next word shows nothing either.
    const Verdict delivered = Decide(Delivered, Answer, after.facts, {.now = At(212)});
    EXPECT_FALSE(delivered.facts.faultingSince);
    EXPECT_FALSE(HeardFrom(delivered.facts, At(213)).tryAt);

    // What is the backend's word: a delivery or a refusal in its own words, not a page, a redirect or a 5xx.
    const struct {
        Api::ReplyOutcome outcome;
        bool isThere;
    } replies[] = {
        {Api::ReplyOutcome(200), true},
        {Api::ReplyOutcome(304), true},
        {Api::ReplyOutcome(404, true, {"NotFound"}), true},
        {Api::ReplyOutcome(401, true), true},
        {Api::ReplyOutcome(200).Unusable(), false},
        {Api::ReplyOutcome(404, false), false},
        {Api::ReplyOutcome(302, true), false},
        {Api::ReplyOutcome(503, true), false},
        {Api::ReplyOutcome(), false},
    };
    for (size_t each = 0; each < std::size(replies); ++each)
        EXPECT_EQ(IsBackendThere(replies[each].outcome), replies[each].isThere) << "reply " << each;
}

/// Right after each passing fault of a head that has failed for a while, the queue tries the record after it, until a
/// delivery shows whether the head fails alone. The head goes first, so the try that finds the backend back is its.
TEST(QueuePolicyTest, TriesTheNextRecordRightAfterTheHeadOnlyToTellWhetherTheHeadFailsAlone)
{
    const Reply asksToWait{Api::ReplyOutcome(503), {}, Api::Headers{{"Retry-After", "20"}}};
    const struct {
        const char* name;
        Reply reply;
        Facts facts;
        Try attempt;
        Turn turn;
    } cases[] = {
        {"a head's first fault", Status(500), {}, {.turn = Turn::Head, .now = At(200)}, Turn::Head},
        {"a head failing for less than a while", Status(500), {},
            {.failingSince = At(200 - TRY_NEXT_AFTER_SECONDS + 1), .turn = Turn::Head, .now = At(200)}, Turn::Head},
        {"a head failing for a while", Status(500), {},
            {.failingSince = At(200 - TRY_NEXT_AFTER_SECONDS), .turn = Turn::Head, .now = At(200)}, Turn::Next},
        {"a head whose reply never came", Reply{Api::ReplyOutcome()}, {},
            {.failingSince = At(50), .turn = Turn::Head, .now = At(200)}, Turn::Next},
        {"the record after it failed too", Status(500), {.turn = Turn::Next},
            {.failingSince = At(50), .turn = Turn::Next, .now = At(200)}, Turn::Head},
        {"the backend took another since the head began to fail", Status(500), {.lastDelivery = At(150)},
            {.failingSince = At(50), .turn = Turn::Head, .now = At(200)}, Turn::Head},
        {"the backend took one before the head failed", Status(500), {.lastDelivery = At(40)},
            {.failingSince = At(50), .turn = Turn::Head, .now = At(200)}, Turn::Next},
        {"the backend asks the queue to wait", asksToWait, {},
            {.failingSince = At(50), .turn = Turn::Head, .now = At(200)}, Turn::Head},
        {"no network", Reply{}, {}, {.failingSince = At(50), .turn = Turn::Head, .now = At(200)}, Turn::Head},
        {"the head delivered", Delivered, {}, {.failingSince = At(50), .turn = Turn::Head, .now = At(200)}, Turn::Head},
        {"one out of the way, tried at its own time", Status(500), {.turn = Turn::Next},
            {.failingSince = At(50), .now = At(200)}, Turn::Next},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Decide(each.reply, Answer, each.facts, each.attempt).facts.turn, each.turn) << each.name;
}

/// A pause, which the backend stores anew at each send, is sent again only once no reply to the last can come.
TEST(QueuePolicyTest, SendsAgainWhatTheBackendStoresAnewOnlyOnceNoReplyCanCome)
{
    const double lateReplyEnds = Clock::ToSeconds(ReplyTimeout()) + 60;
    EXPECT_TRUE(MaySendAgain(Kind::Answer, At(100), At(101)));
    EXPECT_TRUE(MaySendAgain(Kind::Pause, std::nullopt, At(101)));
    EXPECT_FALSE(MaySendAgain(Kind::Pause, At(100), At(100 + lateReplyEnds - 1)));
    EXPECT_TRUE(MaySendAgain(Kind::Pause, At(100), At(100 + lateReplyEnds)));
}

}
}
