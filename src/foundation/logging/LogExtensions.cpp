/*
 * Forwards to the log, wrapping the message in a colour tag when a colour is given. Two functions
 * do more: one runs a write and turns its failure into a logged error and false, the other raises
 * an error on a false assertion instead of logging it.
 */
#include "foundation/logging/LogExtensions.h"

#include "foundation/values/ColorExtensions.h"
#include "host/core/Exception.h"

namespace Quorvane::Utilities {
namespace {

QString Tinted(const QString& message, std::optional<Color> color)
{
    return color ? Format("<color=#{0}>{1}</color>", ToRgbHexString(*color), message) : message;
}

}

void LogError(const LogFacility& self, std::exception_ptr error)
{
    Log::Error(self, std::move(error));
}

void LogError(const LogFacility& self, const QString& message, std::exception_ptr error)
{
    Log::Error(self, message, std::move(error));
}

bool TryOnDisk(const LogFacility& self, const QString& message, const std::function<void()>& write)
{
    try {
        // An empty function raises std::bad_function_call here, which is caught and logged like a
        // failed write. Errors not derived from std::exception pass through to the caller.
        write();
        return true;
    } catch (const std::exception&) {
        // A refusal of the disk, or a value that cannot be written: either way the caller goes on without it.
        Log::Error(self, message, std::current_exception());
        return false;
    }
}

void LogError(const LogFacility& self, const QString& message, std::optional<Color> color)
{
    Log::Error(self, Tinted(message, color));
}

void LogWarn(const LogFacility& self, const QString& message, std::optional<Color> color)
{
    Log::Warn(self, Tinted(message, color));
}

void LogInfo(const LogFacility& self, const QString& message, std::optional<Color> color)
{
    Log::Info(self, Tinted(message, color));
}

void LogDebug(const LogFacility& self, const QString& message, std::optional<Color> color)
{
    Log::Debug(self, Tinted(message, color));
}

void Assert(const LogFacility& self, bool assertion, const QString& errorMessage)
{
    if (!assertion)
        throw Exception(self.name + ": " + errorMessage);
}

}
