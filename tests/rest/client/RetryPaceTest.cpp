#include "host/values/DateTimeOffset.h"
#include "rest/client/Outcome.h"

#include <gtest/gtest.h>

namespace Quorvane::Veltaro::Api {
namespace {

TEST(RetryPaceTest, EachFailureDoublesTheWaitUpToHalfAMinuteAndASuccessStartsAgain)
{
    RetryPace pace;
    std::vector<double> waits;
    for (int failure = 0; failure < 9; ++failure)
        waits.push_back(pace.Next());
    EXPECT_EQ(waits, (std::vector<double>{0.5, 1, 2, 4, 8, 16, 30, 30, 30}));
    pace.Reset();
    EXPECT_EQ(pace.Next(), 0.5);
}

TEST(RetryPaceTest, ABackendThatAsksForAPauseGetsItUpToTheLongestWait)
{
    const auto date = [](int seconds) {
        return (DateTimeOffset::UtcNow() + TimeSpan::FromSeconds(seconds))
                   .ToQDateTime()
                   .toUTC()
                   .toString("ddd, dd MMM yyyy hh:mm:ss")
            + " GMT";
    };
    const struct {
        QString retryAfter;
        double least;
        double most;
    } cases[] = {
        {"7", 7, 7},
        {"0", 0.5, 0.5},
        {"120", 120, 120},
        {"3600", 300, 300},
        // Of any length, a number asks for the longest pause.
        {"999999999", 300, 300},
        {"10000000000", 300, 300},
        {QString(400, '9'), 300, 300},
        {"soon", 0.5, 0.5},
        {date(20), 18, 20},
        {date(-20), 0.5, 0.5},
    };
    for (const auto& [retryAfter, least, most] : cases) {
        RetryPace pace;
        const double wait = pace.Next(Headers{{"Retry-After", retryAfter}});
        EXPECT_GE(wait, least) << retryAfter.toStdString();
        EXPECT_LE(wait, most) << retryAfter.toStdString();
    }
}

TEST(OutcomeTest, OnlyAReplyThatMayPassIsWorthAnotherTry)
{
    const struct {
        Outcome outcome;
        std::vector<int> statuses;
    } classes[] = {
        {Outcome::Delivered, {100, 200, 204, 206, 304}},
        {Outcome::LoginRefused, {401}},
        {Outcome::RefusedForGood, {302, 400, 403, 404, 409, 413, 422, 499}},
        {Outcome::PassingFault, {0, 408, 429, 500, 501, 503, 505, 520, 599, 207, 600}},
    };
    for (const auto& [outcome, statuses] : classes) {
        for (const int status : statuses)
            EXPECT_EQ(OutcomeOf(status), outcome) << status;
    }
}

/// Only the backend's own reply refuses anything; and whether a 401 ends a login is the renewal's to say.
TEST(OutcomeTest, OnlyTheBackendsOwnWordRefuses)
{
    const QStringList unauthorized{"Unauthorized"};
    const struct {
        const char* name;
        ReplyOutcome outcome;
        Outcome expected;
        bool isBackendsRefusal;
    } cases[] = {
        {"its refusal", ReplyOutcome(422, true, {"ValidationError"}), Outcome::RefusedForGood, true},
        {"its 404", ReplyOutcome(404, true), Outcome::RefusedForGood, true},
        {"a gateway's page", ReplyOutcome(403, false), Outcome::PassingFault, false},
        {"a redirect, even with errors", ReplyOutcome(302, true, {"Moved"}), Outcome::PassingFault, false},
        {"not modified", ReplyOutcome(304), Outcome::Delivered, false},
        {"a delivery that cannot be used", ReplyOutcome(200).Unusable(), Outcome::PassingFault, false},
        {"a refusal that cannot be read", ReplyOutcome(422, true, unauthorized).Unusable(), Outcome::PassingFault,
            false},
        {"its 401", ReplyOutcome(401, true), Outcome::LoginRefused, true},
        {"an empty 401, for a renewal", ReplyOutcome(401, false), Outcome::LoginRefused, false},
        {"unauthorized with another status", ReplyOutcome(403, true, unauthorized), Outcome::LoginRefused, true},
        {"a 401 right after a renewal", ReplyOutcome(401, true).LoginHeld(), Outcome::RefusedForGood, true},
        {"unauthorized right after a renewal", ReplyOutcome(400, true, unauthorized).LoginHeld(),
            Outcome::RefusedForGood, true},
        {"an empty 401 right after a renewal", ReplyOutcome(401, false).LoginHeld(), Outcome::PassingFault, false},
        {"a 503 right after a renewal", ReplyOutcome(503, true).LoginHeld(), Outcome::PassingFault, false},
    };
    for (const auto& [name, outcome, expected, isBackendsRefusal] : cases) {
        EXPECT_EQ(outcome.Class(), expected) << name;
        EXPECT_EQ(outcome.IsBackendsRefusal(), isBackendsRefusal) << name;
    }
    EXPECT_TRUE(ReplyOutcome(404, true).IsNotFound());
    EXPECT_FALSE(ReplyOutcome(404, false).IsNotFound());
    EXPECT_TRUE(ReplyOutcome(401).LoginEnded().IsLoginEnded());
    EXPECT_FALSE(ReplyOutcome(401).IsLoginEnded());
}

}
}
