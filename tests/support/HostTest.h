#pragma once

#include "host/core/HostLog.h"
#include "host/frames/Clock.h"
#include "host/values/Format.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <mutex>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace Quorvane {

template <class T>
requires NamedEnum<T> || requires(const T& value)
{
    value.ToString();
}
void PrintTo(const T& value, std::ostream* out)
{
    *out << ToText(value).toStdString();
}

/// An empty scene under a clock that is stepped by hand, with the log captured and the data and
/// configuration folders in a temporary folder. The wall clock is the system's until a test sets it.
/// An exception that reached the frame loop fails the test, unless the test takes its line.
class HostTest : public testing::Test, public Tracked {
protected:
    static constexpr double FrameSeconds = 1.0 / 64;

    HostTest();
    ~HostTest() override;

    void Frames(int count = 1);
    /// Runs frames until that much time has passed.
    void Advance(double seconds);
    /// Runs frames, with the clock standing still, until other threads have made `condition` true.
    [[nodiscard]] bool Await(const std::function<bool()>& condition, double realSeconds = 30);

    /// The lines of that type since the last call.
    QStringList TakeLog(LogType type);

    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    const QTemporaryDir temporaryFolder;

private:
    std::mutex _logMutex;
    std::map<LogType, QStringList> _log;
};

}
