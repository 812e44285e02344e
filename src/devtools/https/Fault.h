#pragma once

#include "devtools/https/Message.h"

#include <chrono>
#include <limits>
#include <optional>

namespace Quorvane::Veltaro::Server {

/// A way for a server to misbehave: Fault::Fail(503).On("POST .*/answers").Times(2)
struct Fault {
    /// Answers with this instead.
    static Fault Fail(int status, const QByteArray& body = {}, const QString& contentType = "application/json");
    /// Closes the connection without an answer.
    static Fault Drop() { return Fail(0); }
    /// Resets the connection without an answer, as a broken route or a firewall does.
    static Fault Reset();
    static Fault Delay(std::chrono::milliseconds delay);
    /// Keeps the request waiting until the faults are cleared.
    static Fault Hold() { return Delay(std::chrono::hours(24)); }

    /// Only for requests in whose line, such as "GET /api/v1/Version", this regular expression is found.
    Fault On(const QString& pattern) const;
    /// Only for requests in whose body this regular expression is found, such as one answer among many.
    Fault Carrying(const QString& pattern) const;
    /// Only for the next `count` requests that it would strike.
    Fault Times(int count) const;
    /// Only with this probability, drawn from a sequence of its own.
    Fault ByChance(double probability, unsigned randomSeed) const;
    /// The request takes effect first, so only its reply is late, wrong or lost.
    Fault AfterHandling() const;
    /// Adds a header to the reply of Fail, such as "Retry-After".
    Fault WithHeader(const QString& name, const QString& value) const;

    std::optional<Reply> reply;
    std::chrono::milliseconds delay{0};
    QString route;
    QString body;
    int times = std::numeric_limits<int>::max();
    double chance = 1;
    unsigned seed = 0;
    bool afterHandling = false;
};

}
