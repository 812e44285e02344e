/*
 * Filters messages by level, then hands each accepted one to the callbacks of its level, to the
 * callbacks for finished lines and to the host log, in that order. The functions for the four
 * levels all end in one writer, and errors given as exception pointers are unpacked into text
 * first. The shared list and events are created at first use.
 */
#include "foundation/logging/Log.h"

#include "host/core/Exception.h"
#include "host/core/HostLog.h"

#include <array>
#include <atomic>

namespace Quorvane::Utilities {
namespace {

std::atomic<LogLevel> threshold = LogLevel::Info;

void Write(LogLevel level, LogType type, const QString& facility, const QString& text)
{
    const bool isDebug = level == LogLevel::Debug;
    // With the threshold at Warn, an Info message is dropped even if its facility is in the forced
    // list, since that list helps Debug messages alone.
    if (level < threshold && !(isDebug && Log::ForceDebugDisplayOfThisFacilities().contains(facility)))
        return;
    Log::Callback(level)(facility, text);
    const QString line =
        Format(isDebug ? "( <color=grey>{0}</color> {1} )" : "<color=grey>{0}</color> {1}", facility, text);
    Log::NewLogCallback()(line);
    HostLog::Write(type, line);
}

struct Failure {
    QString className;
    QString message;
    std::exception_ptr inner;
};

Failure Examine(std::exception_ptr error)
{
    try {
        // Rethrowing gives access to the object behind the pointer. The branches for foreign and
        // unknown errors leave inner null, which ends the chain in Log::Error.
        std::rethrow_exception(std::move(error));
    } catch (const Exception& own) {
        return {GetClassName(own), own.Message(), own.InnerException()};
    } catch (const std::exception& foreign) {
        return {GetClassName(foreign), QString::fromUtf8(foreign.what())};
    } catch (...) {
        return {"Unknown exception"};
    }
}

}

LogLevel Log::ShowThisAndMoreGeneral()
{
    return threshold;
}

void Log::SetShowThisAndMoreGeneral(LogLevel level)
{
    threshold = level;
}

QStringList& Log::ForceDebugDisplayOfThisFacilities()
{
    static QStringList facilities;
    return facilities;
}

LogEvent<QString, QString>& Log::Callback(LogLevel level)
{
    static std::array<LogEvent<QString, QString>, 4> callbacks;
    return callbacks.at(static_cast<size_t>(level));
}

LogEvent<QString>& Log::NewLogCallback()
{
    static LogEvent<QString> callback;
    return callback;
}

void Log::Error(const LogFacility& facility, const QString& text)
{
    Write(LogLevel::Error, LogType::Error, facility.name, text);
}

void Log::Warn(const LogFacility& facility, const QString& text)
{
    Write(LogLevel::Warn, LogType::Warning, facility.name, text);
}

void Log::Info(const LogFacility& facility, const QString& text)
{
    Write(LogLevel::Info, LogType::Log, facility.name, text);
}

void Log::Debug(const LogFacility& facility, const QString& text)
{
    Write(LogLevel::Debug, LogType::Log, facility.name, text);
}

void Log::Error(const LogFacility& facility, const QString& message, std::exception_ptr error)
{
    // A null pointer ends the recursion below; passed in directly, it logs nothing, not even the
    // message.
    if (!error)
        return;
    const Failure failure = Examine(std::move(error));
    // The grey part is for the stack trace, which our errors do not carry.
    ErrorFormat(facility, "{0} - {1}: {2}\n<color=grey></color>", message, failure.className, failure.message);
    // Goes one step down the chain: if A wraps B, A is logged first, then B under "Inner
    // Exception".
    Error(facility, "Inner Exception", failure.inner);
}

void Log::Error(const LogFacility& facility, std::exception_ptr error)
{
    Error(facility, QString(), std::move(error));
}

void Utils::Assert(const LogFacility& facility, bool condition, const QString& text)
{
    if (!condition)
        Log::Error(facility, text);
}

}
