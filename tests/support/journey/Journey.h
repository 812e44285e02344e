#pragma once

#include "devtools/robot/Participant.h"
#include "main/AppShell.h"
#include "support/FakeDevice.h"
#include "support/HostTest.h"
#include "support/QtWarnings.h"
#include "support/server/TestStudyServer.h"

namespace Quorvane::Veltaro {

using Server::Fault;

/// The whole app in a window, against a study server, in the hands of the robot. See docs/robot.md.
///
/// The test fails on a warning from Qt, an exception that escapes the app, a bare key, a text that does not fit, and
/// a robot that is stuck.
class Journey : public HostTest {
protected:
    Journey();
    ~Journey() override;

    /// Starts the app, after closing the one that runs. Files stay, so a second launch is a restart.
    void Launch(BootstrapSettings settings = {});
    /// The same, but the app is not started.
    void OpenWindow();
    /// Launches, and waits for the end of the start-up.
    void StartUp();
    /// As the system would end it: nothing is saved on the way.
    void CloseApp();
    /// Before a launch: as if `account` had logged in on this device, and accepted the terms.
    void RememberLogin();

    /// With VELTARO_SCREENSHOTS. The inspector saves a screen when it is new, which may be before it has come to rest.
    void Photograph(const QString& name);

    /// The lines of the requests that the server got, such as "GET /api/v1/Version", in which the pattern is found.
    QStringList Requests(const QString& pattern = {});

    /// Set these before a launch. VELTARO_SIZE=WxH and VELTARO_LANGUAGE=CODE change the defaults.
    AppOptions options;
    /// The device's. The app follows it until another is chosen.
    QString language = qEnvironmentVariable("VELTARO_LANGUAGE", "en-US");
    QString account = "demo";
    unsigned seed = 1;
    /// The robot's, see Pacer. At 1 the app's time is real time, as the server's delays and the client's time-outs.
    std::optional<double> speed;

    Server::TestStudyServer server;
    /// While its network is up, pings really go to the server.
    FakeDevice device;

    /// These exist while the app runs.
    std::optional<AppShell> app;
    std::optional<Robot> robot;
    std::optional<Participant> participant;

private:
    RobotOptions OptionsOfRobot() const;

    const FailOnQtWarnings _warnings;
};

}
