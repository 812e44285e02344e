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
        {"3600", 30, 30},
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

}
}
