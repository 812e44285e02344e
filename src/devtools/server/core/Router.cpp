/*
 * Finds the first registered route whose pattern fits a request and runs it. Dispatch wraps Run:
 * it saves the state after a request other than GET and turns a Refusal into a JSON error reply.
 * It takes no lock, so its caller must keep others away from the backend, as StudyServer does with
 * its mutex.
 */
#include "devtools/server/core/Router.h"

#include "devtools/server/core/Refusal.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server {

namespace {

Caller Authenticate(State& state, const Request& request)
{
    const QString header = request.Header("Authorization");
    const Caller caller = header.startsWith("Bearer ") ? Logins::ByToken(state, header.section(' ', 1)) : Caller();
    if (!caller.account)
        throw Refusal(401, "Unauthorized", "You are not logged in, or your login has expired.");
    return caller;
}

}

void Router::Add(const QString& line, Route route)
{
    // The rest of the line is read as a regular expression too. {id} takes digits with an optional
    // minus, while {text} also takes slashes.
    const QString pattern = QString(line).replace("{id}", R"((-?\d+))").replace("{text}", "(.+)");
    _entries.push_back({QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(route)});
}

void Router::AddOpen(const QString& line, Route route)
{
    Add(line, std::move(route));
    _entries.back().isOpen = true;
}

Reply Router::Dispatch(Backend& backend, const Request& request) const
{
    try {
        const Reply reply = Run(backend, request);
        // A Refusal skips this save but undoes nothing in memory, so a route must finish its
        // checks before it changes the state.
        if (request.method != "GET")
            backend.folder.Save(backend.state);
        return reply;
    } catch (const Refusal& refusal) {
        const Json error{
            {"errorCode", refusal.Code()}, {"errorDescription", refusal.Message()}, {"errorParameters", Json::array()}};
        return {refusal.Status(), JsonText({{"errors", Json::array({error})}})};
    } catch (const IOException&) {
        // What could not be saved must not pass for stored when the request is repeated.
        backend.state = backend.folder.LastSaved();
        throw;
    }
}

Reply Router::Run(Backend& backend, const Request& request) const
{
    for (const auto& [line, route, isOpen] : _entries) {
        if (const auto match = line.match(request.Line()); match.hasMatch()) {
            // On an open route the caller stays null even if a token was sent.
            const Caller caller = isOpen ? Caller() : Authenticate(backend.state, request);
            // Capture 0 is the whole line, so mid(1) makes the first placeholder argument 0.
            return route({backend, request, match.capturedTexts().mid(1), caller});
        }
    }
    throw Refusal::NotFound("route");
}

}
