/*
 * Sets up a known host state for each test, steps its frames by hand and collects log lines by
 * type. Frames and Advance move the manual clock, while Await runs frames without moving it.
 */
#include "support/HostTest.h"

#include "host/app/Screen.h"
#include "host/app/ThreadPool.h"
#include "host/files/DataFolder.h"
#include "host/frames/FrameLoop.h"
#include "host/input/Keyboard.h"
#include "host/scene/Scene.h"
#include "host/values/WallClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QThread>

namespace Quorvane {

HostTest::HostTest()
{
    DataFolder::Set(temporaryFolder.filePath("data"));
    ConfigFolder::Set(temporaryFolder.filePath("config"));
    QLocale::setDefault(QLocale::c());
    Clock::Replace(clock);
    FrameLoop::Restart();
    // A key that an earlier test held down is up, whether or not its window lost the focus when it closed.
    Keyboard::ReleaseAll();
    Screen::SetSize({1080, 1920});
    HostLog::SetEnabled(true);
    HostLog::SetPrintsToStandardError(qEnvironmentVariableIsSet("VELTARO_TEST_LOG"));
    HostLog::Subscribe(this, [this](const LogLine& line) {
        // Lines can arrive from other threads, so the map is guarded here and in TakeLog.
        const std::scoped_lock lock(_logMutex);
        _log[line.type] += line.text;
    });
}

HostTest::~HostTest()
{
    // The scene and the pool finish before the log is unsubscribed, so that exceptions logged on
    // the way still reach the check at the end.
    Scene::Clear();
    ThreadPool::Drain();
    HostLog::Unsubscribe(this);
    WallClock::Reset();
    Clock::Replace(nullptr);
    EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty());
}

void HostTest::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        clock->Advance(FrameSeconds);
        QCoreApplication::processEvents();
        FrameLoop::Tick();
    }
}

void HostTest::Advance(double seconds)
{
    // Rounds up to whole frames: 0.1 seconds are 6.4 frames, so seven run.
    Frames(static_cast<int>(std::ceil(seconds / FrameSeconds)));
}

bool HostTest::Await(const std::function<bool()>& condition, double realSeconds)
{
    // The deadline runs on real time, and the condition is tested before it, so a condition
    // already true succeeds at once.
    for (const QDeadlineTimer deadline(Clock::FromSeconds(realSeconds)); !condition(); QThread::usleep(500)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        FrameLoop::Tick();
    }
    return true;
}

QStringList HostTest::TakeLog(LogType type)
{
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_log[type], {});
}

}
