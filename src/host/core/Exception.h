/*
 * Carries an error message and an optional cause, and derives a family of error types that differ
 * only in their class, so that a catch clause can choose among them.
 */
#pragma once

#include <QString>

#include <exception>

namespace Quorvane {

/// Base of every error that the project raises.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message, std::exception_ptr inner = {})
        : _message(message.toUtf8())
        , _inner(std::move(inner))
    {
    }

    QString Message() const { return QString::fromUtf8(_message); }
    // Null when no cause was given, so test it before rethrowing.
    std::exception_ptr InnerException() const { return _inner; }
    const char* what() const noexcept override { return _message.constData(); }

private:
    // Kept as UTF-8 bytes because what() returns a pointer into it, which must stay valid as long
    // as the exception does.
    QByteArray _message;
    std::exception_ptr _inner;
};

#define VELTARO_EXCEPTION(Name, Base)                                                                                  \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

VELTARO_EXCEPTION(ArgumentException, Exception);
// A handler for ArgumentException also catches this type and the next, so more specific handlers
// must precede it.
VELTARO_EXCEPTION(ArgumentNullException, ArgumentException);
VELTARO_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
VELTARO_EXCEPTION(FormatException, Exception);
VELTARO_EXCEPTION(InvalidOperationException, Exception);
VELTARO_EXCEPTION(IOException, Exception);
VELTARO_EXCEPTION(KeyNotFoundException, Exception);
VELTARO_EXCEPTION(NotImplementedException, Exception);

}
