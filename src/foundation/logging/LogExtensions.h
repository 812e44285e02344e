#pragma once

#include "foundation/logging/Log.h"
#include "host/values/Color.h"

// The short way to log: LogInfo(this, text), or LogInfo("Name", text) where there is no object.
namespace Quorvane::Utilities {

void LogError(const LogFacility& self, std::exception_ptr error);
void LogError(const LogFacility& self, const QString& message, std::exception_ptr error);

void LogError(const LogFacility& self, const QString& message, std::optional<Color> color = {});

/// Runs `write`, which stores something on the disk. Whatever it raises, a refusal of the disk or a value that
/// cannot be written, is logged as an error under `message`, and the caller goes on without it. Says whether the write
/// went through.
bool TryOnDisk(const LogFacility& self, const QString& message, const std::function<void()>& write);
void LogWarn(const LogFacility& self, const QString& message, std::optional<Color> color = {});
void LogInfo(const LogFacility& self, const QString& message, std::optional<Color> color = {});
void LogDebug(const LogFacility& self, const QString& message, std::optional<Color> color = {});

void LogErrorFormat(const LogFacility& self, const QString& pattern, const auto&... values)
{
    Log::ErrorFormat(self, pattern, values...);
}

void LogWarnFormat(const LogFacility& self, const QString& pattern, const auto&... values)
{
    Log::WarnFormat(self, pattern, values...);
}

void LogInfoFormat(const LogFacility& self, const QString& pattern, const auto&... values)
{
    Log::InfoFormat(self, pattern, values...);
}

void LogDebugFormat(const LogFacility& self, const QString& pattern, const auto&... values)
{
    Log::DebugFormat(self, pattern, values...);
}

/// Raises an error when the assertion is false.
void Assert(const LogFacility& self, bool assertion, const QString& errorMessage);
/// Without a message nothing is checked.
inline void Assert(const LogFacility&, bool) { }

}
