#pragma once

#include "host/core/Exception.h"
#include "host/values/Format.h"
#include "rest/client/calls/WaitForAsyncCall.h"

namespace Quorvane::Veltaro {

/// What the backend sent, or failed to send, does not make an exercise.
VELTARO_EXCEPTION(ExerciseLoadException, Exception);

/// A call that the exercise needs failed; its outcome tells whether trying again may help.
class FailedCallException : public ExerciseLoadException {
public:
    FailedCallException(const QString& message, Api::ReplyOutcome outcome)
        : ExerciseLoadException(message)
        , _outcome(outcome)
    {
    }
    const Api::ReplyOutcome& Outcome() const { return _outcome; }

private:
    Api::ReplyOutcome _outcome;
};
/// The same where trying again cannot help.
VELTARO_EXCEPTION(UnrecoverableLoadException, ExerciseLoadException);

/// A value that a record must have.
template <class T>
const T& Required(const std::optional<T>& value, const char* name)
{
    if (!value)
        throw ExerciseLoadException(Format("A record lacks {0}.", name));
    return *value;
}

/// The result of a finished call.
template <class T, class TError>
const T& Received(const Api::WaitForAsyncCall<T, TError>& call, const QString& failureText)
{
    if (!call.CallSucceeded() || !call.Data())
        throw FailedCallException(failureText, call.FailureOutcome());
    return *call.Data();
}

/// An absent list is an empty one.
template <class T>
const Api::List<T>& ItemsOf(const std::optional<Api::List<T>>& list)
{
    static const Api::List<T> none;
    return list ? *list : none;
}

}
