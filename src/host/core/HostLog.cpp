/*
 * Passes each log line to standard error, if wanted, and to the subscribed listeners. The other
 * logging functions end in Write, which holds one lock while it prints and reports, so lines from
 * several threads do not mix. The two switches are atomic and need no lock.
 */
#include "host/core/HostLog.h"

#include "host/core/TypeName.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Quorvane::HostLog {
namespace {

struct Listener {
    Owner owner;
    std::function<void(const LogLine&)> report;
};

std::atomic<bool> enabled = true;
std::atomic<bool> prints = false;

// Held while listeners run, so that none is still running when Unsubscribe returns.
std::recursive_mutex mutex;
std::vector<Listener> listeners;
// Guarded by the mutex. Since that is recursive, only a nested Write on the reporting thread can
// find this set; such a line is still printed.
bool reporting = false;

}

void SetEnabled(bool value)
{
    enabled = value;
}

bool IsEnabled()
{
    return enabled;
}

void SetPrintsToStandardError(bool value)
{
    prints = value;
}

void Write(LogType type, const QString& text)
{
    if (!enabled)
        return;
    const std::scoped_lock lock(mutex);
    if (prints)
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(EnumName(type)), qUtf8Printable(text));

    // A listener that logs must not be told its own line.
    if (std::exchange(reporting, true))
        return;
    // The loop walks a copy, so a listener may subscribe or unsubscribe meanwhile. What a listener
    // raises is logged by Guarded as a nested line.
    const LogLine line{type, text, {}};
    for (const auto snapshot = listeners; const Listener& listener : snapshot) {
        if (listener.owner.IsAlive())
            Guarded([&] { listener.report(line); });
    }
    // Reached even after a listener raised, because Guarded catches it. If the flag stayed set, no
    // later line would be reported.
    reporting = false;
}

void Info(const QString& text)
{
    Write(LogType::Log, text);
}

void Warning(const QString& text)
{
    Write(LogType::Warning, text);
}

void Error(const QString& text)
{
    Write(LogType::Error, text);
}

void Exception(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& known) {
        // The typeid of a reference names the class that was thrown, as in "ArgumentException: "
        // and its message.
        Write(LogType::Exception, ShortTypeName(typeid(known)) + ": " + QString::fromUtf8(known.what()));
    } catch (...) {
        Write(LogType::Exception, "Unknown exception");
    }
}

void Subscribe(Owner owner, std::function<void(const LogLine&)> listener)
{
    const std::scoped_lock lock(mutex);
    listeners.push_back({std::move(owner), std::move(listener)});
}

void Unsubscribe(const Owner& owner)
{
    // Waits for a report on another thread, so the caller must not hold a lock that a listener
    // needs.
    const std::scoped_lock lock(mutex);
    std::erase_if(listeners, [&](const Listener& each) { return each.owner == owner || !each.owner.IsAlive(); });
}

}
