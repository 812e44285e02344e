/*
 * Keeps the list of pauses in memory and mirrors it as JSON in the exercise settings. Add writes
 * the whole list after each new entry, and LoadFromJson replaces the list with what is stored
 * there.
 */
#include "exercise/run/Pauses.h"

#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto Facility = "ExerciseObserver";

}

void Pauses::Add(DateTimeOffset start, DateTimeOffset end)
{
    if (!CanPause()) {
        LogErrorFormat(Facility, "Abort - AddPause should not be called. The maximum of {0} pauses are stored already.",
            MAX_PAUSE_AMOUNT);
        return;
    }
    _pauses.emplace_back(start, end);
    const QString json = QString::fromUtf8(Api::Json::Write(_pauses, Api::Json::Style::Indented));
    Settings::Exercise().SetPausesJson(json);
    LogInfoFormat(Facility, "Updated PausesJSON:\n{0}", json);
}

void Pauses::LoadFromJson()
{
    // Cleared first, so that an empty or unreadable text leaves no pauses rather than those from
    // before.
    _pauses.clear();
    const QString json = Settings::Exercise().PausesJson();
    if (json.isEmpty())
        return;
    try {
        if (const auto stored = Api::Json::Read<std::vector<Api::PauseTime>>(json.toUtf8())) {
            _pauses = *stored;
            return;
        }
    } catch (const FormatException&) {
        // As bad as a text that holds nothing.
    }
    LogErrorFormat(Facility, "Clearing pauses, because something went wrong when deseializing the JSON:\n{0}", json);
    Settings::Exercise().SetPausesJson({});
}

}
