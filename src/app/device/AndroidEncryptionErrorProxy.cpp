/*
 * Both callbacks go through LogFailure, which writes a warning for whatever arrives and an error
 * only for a real failure. Its result decides whether the matching event is broadcast, so
 * listeners hear nothing of a test.
 */
#include "app/device/AndroidEncryptionErrorProxy.h"

#include "app/events/EncryptionEvents.h"
#include "foundation/events/EventManager.h"
#include "host/core/HostLog.h"
#include "host/values/Format.h"

namespace Quorvane::Veltaro {
namespace {

/// Tells whether it was a real failure.
bool LogFailure(const char* received, const char* kind, int code, const QString& stacktrace)
{
    HostLog::Warning(Format("{0} Message Received! - Exception: {1} stacktrace:{2}", received, code, stacktrace));
    // The cast checks nothing: a code without an enumerator still counts as a real failure, is
    // logged as an error and leads to a broadcast.
    const auto failure = static_cast<EncryptionExceptions>(code);
    if (failure == EncryptionExceptions::Test) {
        HostLog::Warning("AndroidProxyTest! - Please ignore");
        return false;
    }
    HostLog::Error(Format(R"({0}\n{1}\n{2})", kind, failure, stacktrace));
    return true;
}

}

void AndroidEncryptionErrorProxy::OnEncryptionFail(int code, const QString& stacktrace)
{
    if (LogFailure("OnEncryptionFail!", "EncryptionException", code, stacktrace))
        Broadcast(this, EncryptionEvents::EncryptionFailed);
}

void AndroidEncryptionErrorProxy::OnDecryptionFail(int code, const QString& stacktrace)
{
    if (LogFailure("OnDecryptionFail", "DecryptionException", code, stacktrace))
        Broadcast(this, EncryptionEvents::DecryptionFailed);
}

}
