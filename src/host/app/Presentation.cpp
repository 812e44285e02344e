/*
 * Matches requests to the frame that first shows them, by number. WhenShown queues a numbered
 * callback on the main thread. The render thread notes the newest number when the scene is copied,
 * and after the swap posts it back for Report. If 1 and 2 were copied and 3 came later, the swap
 * reports 1 and 2, and 3 waits for another frame.
 */
#include "host/app/Presentation.h"

#include "host/app/Application.h"
#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"

#include <QPointer>

#include <deque>

namespace Quorvane::Presentation {
namespace {

struct Request {
    long number;
    std::function<void(Clock::Instant)> callback;
};

// Only numbers cross to the render thread; the callbacks stay on the main one.
std::deque<Request> requests;
std::atomic<long> lastRequested = 0;
std::atomic<long> lastSynchronized = 0;
std::atomic<long> lastSwapped = 0;
QPointer<QQuickWindow> watched;

void Report(long upTo, Clock::Instant shown)
{
    while (!requests.empty() && requests.front().number <= upTo) {
        const auto callback = std::move(requests.front().callback);
        // Popped before the call, because the callback may queue another request; that one's
        // number is above upTo, so the loop still ends.
        requests.pop_front();
        Guarded([&] { callback(shown); });
    }
}

void Watch(QQuickWindow* window)
{
    watched = window;
    // The main thread is blocked while the scene is copied, so that frame holds all that was asked for until then.
    const auto synchronize = [] { lastSynchronized = lastRequested.load(); };
    const auto swapped = [window] {
        // Taken on the render thread, so a busy main thread does not make it later.
        const Clock::Instant shown = Clock::Now();
        if (const long upTo = lastSynchronized; lastSwapped.exchange(upTo) != upTo)
            QMetaObject::invokeMethod(window, std::bind_front(Report, upTo, shown), Qt::QueuedConnection);
    };
    // Direct connections run these on the emitting thread; queued to the main one, the number
    // would be read too late.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, synchronize, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, swapped, Qt::DirectConnection);
}

void OnFrameEnded()
{
    if (!watched)
        Report(lastRequested, Clock::Now());
    else if (lastSwapped != lastRequested && !requests.empty())
        watched->update();
}

}

void WhenShown(Owner owner, std::function<void(Clock::Instant)> callback)
{
    [[maybe_unused]] static const auto connection = FrameLoop::FrameEnded().Connect(Owner::Forever(), OnFrameEnded);
    if (!watched && Application::Current())
        Watch(&Application::Current()->Window());
    requests.push_back({++lastRequested, Bind(std::move(owner), std::move(callback))});
    if (watched)
        watched->update();
}

bool IsAwaited()
{
    return !requests.empty();
}

}
