#pragma once

#include "rest/client/http/Http.h"

#include <optional>

namespace Quorvane::Veltaro::Api {

/// What a reply means for whoever sent the request. Every caller decides by this, and by nothing else of the status.
enum class Outcome {
    /// The backend has it.
    Delivered,
    /// No reply, none in time, a backend that struggles or asks for fewer requests: the same request may pass later.
    PassingFault,
    /// The backend's verdict on the request itself, which the same bytes cannot change.
    RefusedForGood,
    /// The token was not accepted.
    LoginRefused,
};

Outcome OutcomeOf(int status);
/// The same for a reply whose errors carry these codes: "Unauthorized" refuses the login, whatever the status.
Outcome OutcomeOf(int status, const QStringList& errorCodes);
/// The same for a reply whose body its caller could not use: a 2xx then counts as no reply, since nothing was refused.
Outcome OutcomeOf(int status, bool isUsable);

/// What the backend asks for with "Retry-After", in seconds from now: a number, or an HTTP date.
std::optional<double> RetryAfter(const Headers& headers);

/// The wait before whatever repeats by itself tries again: 0.5 s, doubling with each failure in a row up to 30 s. A
/// backend that asks for a longer pause gets it, up to the same 30 s. Nothing is sent again at once.
class RetryPace {
public:
    static constexpr double FirstSeconds = 0.5;
    static constexpr double LongestSeconds = 30;

    /// The wait after one more failure, which makes the next one longer.
    double Next(const std::optional<Headers>& reply = std::nullopt);
    /// The wait after the failure that follows `failures` others in a row.
    static double After(int failures, const std::optional<Headers>& reply = std::nullopt);
    /// After a success, or for something new.
    void Reset() { _failures = 0; }

private:
    int _failures = 0;
};

}
