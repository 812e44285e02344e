#pragma once

#include "devtools/server/core/Call.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro::Server {

/// Finds a request's route, checks its token, and saves what it changed.
class Router {
public:
    using Route = std::function<Reply(const Call&)>;

    /// `line` is like "GET /api/v1/Sessions/{id}/statistics"; "{id}" stands for a number, "{text}" for any text.
    void Add(const QString& line, Route route);
    /// The same for a route that needs no login.
    void AddOpen(const QString& line, Route route);

    Reply Dispatch(Backend& backend, const Request& request) const;

private:
    struct Entry {
        QRegularExpression line;
        Route route;
        bool isOpen = false;
    };

    Reply Run(Backend& backend, const Request& request) const;

    std::vector<Entry> _entries;
};

}
