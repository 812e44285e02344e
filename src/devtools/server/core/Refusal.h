/*
 * Carries a status, an error code and a description from a failed check up to Router::Dispatch,
 * which makes the error reply of them.
 */
#pragma once

#include "host/core/Exception.h"

namespace Quorvane::Veltaro::Server {

/// Ends a route with an error reply.
class Refusal : public Exception {
public:
    Refusal(int status, QString code, const QString& description)
        : Exception(description)
        , _status(status)
        , _code(std::move(code))
    {
    }

    // The argument completes the sentence: "session" gives "There is no such session."
    static Refusal NotFound(const QString& what) { return {404, "NotFound", "There is no such " + what + '.'}; }
    static Refusal Invalid(const QString& description) { return {400, "InvalidRequest", description}; }

    int Status() const { return _status; }
    const QString& Code() const { return _code; }

private:
    int _status;
    QString _code;
};

}
