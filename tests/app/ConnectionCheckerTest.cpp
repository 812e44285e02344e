/*
 * Drives the connection checks against a staged pinger, network and settings page, with time
 * advanced by hand. Callbacks append to one shared list, so a single comparison proves which of
 * them ran, how often and in what order.
 */
#include "app/device/ConnectionChecker.h"

#include "app/device/SettingsHelper.h"
#include "support/app/AppTest.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

class ConnectionCheckerTest : public AppTest {
protected:
    void Check(const QString& name, float timeout)
    {
        ConnectionChecker::Instance().Check(
            [this, name](bool answered) { calls += name + u' ' + ToText(answered); }, timeout);
    }

    Action Note(const QString& name)
    {
        return [this, name] { calls += name; };
    }

    QStringList calls;
};

TEST_F(ConnectionCheckerTest, OverlappingChecksEachReportOnce)
{
    device.pinger->answers = false;
    Check("none", 0);
    Check("short", 1);
    ConnectionChecker::SetPingAddress(QUrl("https://127.0.0.1:1"));
    Check("long", 2);
    // Stops one frame before the second is over: the check with timeout 0 has already reported,
    // the one with timeout 1 has not. The next frame ends it, and the pinger answers only after
    // that, in time for the check with timeout 2.
    Advance(1 - FrameSeconds);
    EXPECT_THAT(calls, ElementsAre("none False"));
    Frames();
    device.pinger->answers = true;
    Advance(2);
    EXPECT_THAT(calls, ElementsAre("none False", "short False", "long True"));

    const QUrl built(ConnectionChecker::PING_IP);
    // A new address counts for later checks only, so the first two pinged the built-in one.
    EXPECT_THAT(device.pinger->addresses, ElementsAre(built, built, QUrl("https://127.0.0.1:1")));
}

TEST_F(ConnectionCheckerTest, TheKindOfLinkChoosesTheCallback)
{
    for (const NetworkReachability kind : EnumValues<NetworkReachability>()) {
        device.SetNetwork(kind);
        ConnectionChecker::CheckConnectionType(Note("lan"), Note("mobile"), Note("none"));
        ConnectionChecker::CheckConnectionType({}, {}, {});
    }
    EXPECT_THAT(calls, ElementsAre("none", "mobile", "lan"));

    // The enum's three values are used up above, so 3 lies outside it.
    device.SetNetwork(static_cast<NetworkReachability>(3));
    EXPECT_THROW(ConnectionChecker::CheckConnectionType({}, {}, {}), ArgumentOutOfRangeException);
}

TEST_F(ConnectionCheckerTest, OpeningTheWifiSettingsCallsBackAlsoWhenThereAreNone)
{
    SettingsHelper::OpenDeviceSettings(Note("opened"));
    device.wifiSettings->exists = false;
    SettingsHelper::OpenDeviceSettings(Note("missing"));
    EXPECT_THAT(calls, ElementsAre("opened", "missing"));
    EXPECT_EQ(device.wifiSettings->timesOpened, 1);
    // The page that does not exist leaves one logged exception, yet its callback still ran.
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1);
}

}
}
