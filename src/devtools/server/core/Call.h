#pragma once

#include "devtools/https/Message.h"
#include "devtools/server/core/Backend.h"
#include "devtools/server/core/Json.h"
#include "devtools/server/core/Logins.h"

namespace Quorvane::Veltaro::Server {

/// One request as a route sees it.
struct Call {
    Backend& backend;
    const Request& request;
    /// The parts of the path that stood for the route's placeholders.
    QStringList arguments;
    Caller caller;

    int Id(int index = 0) const { return arguments.at(index).toInt(); }
    /// Not on open routes.
    Account& User() const { return *caller.account; }
    /// One of the user's own.
    Session& UserSession(int id) const;

    /// The JSON body, checked against a shape as CheckShape reads it.
    Json Body(const char* shape) const;
    Json Body(const Json& shape) const;
    /// Refuses the request unless a two-factor code was entered a short while ago.
    void RequireCode() const;

    /// The languages that the request accepts, the most wanted first, and then the user's own.
    QStringList Languages() const;
    /// A reply with this body, its texts in the first of those languages that each text has.
    Reply Ok(const Json& body) const;
    static Reply Done() { return {.status = 204}; }
};

}
