/*
 * Runs the whole app in a window against a study server in the same process, with a robot as its
 * user. OpenWindow builds the app, the device services, the robot and the participant in that
 * order, Launch then starts the app, and StartUp also waits for its initialisation. The server
 * belongs to the fixture and not to the app, so its state carries over from one launch to the
 * next.
 */
#include "support/journey/Journey.h"

#include "app/settings/Settings.h"
#include "host/device/DesktopNetwork.h"
#include "host/localization/Localization.h"
#include "host/scene/Scene.h"

#include <QLocale>

namespace Quorvane::Veltaro {
namespace {

/// The proportions of the small phone, with a quarter of its pixels to paint.
constexpr auto DefaultSize = "360x640";
constexpr double AppSecondsLimit = 180;

struct LinkedPinger : TcpPinger {
    std::unique_ptr<Ping> Start(const QUrl& address) override
    {
        // Asked at each ping, so a test can take the network down and up again while the app runs.
        return link->answers ? TcpPinger::Start(address) : link->Start(address);
    }

    std::shared_ptr<FakePinger> link;
};

/// A popup leaves out a text that has no translation, so its key is only to be seen in the log.
void FailOnUntranslatedPopup(const LogLine& line)
{
    if (const auto key = line.text.contains("SystemPopupLayout<") ? Inspector::BareKeyIn(line.text) : std::nullopt)
        ADD_FAILURE() << "A popup has no text for " << key->toStdString();
}

}

Journey::Journey()
{
    // "360x640" gives 360 by 640. A side that is missing or not a number becomes 0.
    const QStringList sides = qEnvironmentVariable("VELTARO_SIZE", DefaultSize).split('x');
    options = {.server = QUrl(server.Url()),
        .trustedCertificate = server.CertificatePem(),
        .size = QSize(sides.value(0).toInt(), sides.value(1).toInt()),
        .logsToStandardError = qEnvironmentVariableIsSet("VELTARO_TEST_LOG")};
    HostLog::Subscribe(this, FailOnUntranslatedPopup);
}

Journey::~Journey()
{
    // The picture has to come before CloseApp, which ends the robot and the window it looks at.
    if (robot && HasFailure() && OptionsOfRobot().picturePrefix)
        Guarded([this] { robot->Eyes().SavePicture("failed"); });
    CloseApp();
}

void Journey::OpenWindow()
{
    CloseApp();
    QLocale::setDefault(QLocale(language));
    app.emplace(options);

    device.Install();
    const auto pinger = std::make_shared<LinkedPinger>();
    // The fake is shared, not copied, so what a test changes on device.pinger still steers the
    // app's pings.
    pinger->link = device.pinger;
    DeviceServices::Current().pinger = pinger;

    ASSERT_TRUE(Await([this] { return app->Window().isExposed(); }));
    robot.emplace(app->Window(), OptionsOfRobot());
    participant.emplace(*robot, Credentials{account, Server::TestStudyServer::Password}, seed);
}

void Journey::Launch(BootstrapSettings settings)
{
    OpenWindow();
    // The log tells of escaped exceptions, so it is on in every build.
    settings.endPoint = Api::ApiEnvironment::Development;
    app->Start(settings);
}

void Journey::StartUp()
{
    Launch();
    robot->WaitUntil(
        "the end of the start-up", [] { return Settings::NonPersistent().AppState() != AppState::AppInitialization; });
}

void Journey::CloseApp()
{
    // The participant was built on the robot and the robot on the app's window, so they end in the
    // reverse order.
    participant.reset();
    robot.reset();
    app.reset();
}

void Journey::RememberLogin()
{
    server.AcceptTerms(account, Localization::Translate("legal_terms_version_study").value_or("1.0"));
    const Server::Tokens tokens = server.LogIn(account);
    device.Install();
    // The settings are open just long enough to store the tokens. They are released again so that
    // the app initialises them itself when it starts.
    Settings::Initialize();
    Settings::User().SetSessionToken(tokens.token);
    Settings::User().SetRefreshToken(tokens.refreshToken);
    Settings::Release();
    // The translations were loaded before the device's language was set.
    Scene::Clear();
}

void Journey::Photograph(const QString& name)
{
    if (qEnvironmentVariableIsSet("VELTARO_SCREENSHOTS"))
        robot->Eyes().SavePicture(name);
}

QStringList Journey::Requests(const QString& pattern)
{
    QStringList lines;
    for (const Server::LoggedRequest& request : server.Https().Requests(pattern))
        lines += request.Line();
    return lines;
}

RobotOptions Journey::OptionsOfRobot() const
{
    RobotOptions robotOptions{.clock = clock, .speed = speed, .appSecondsLimit = AppSecondsLimit};
    // ADD_FAILURE records the fault without leaving the current function, so the journey can go on
    // after it.
    robotOptions.reportFault = [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); };
    if (const QString folder = qEnvironmentVariable("VELTARO_SCREENSHOTS"); !folder.isEmpty()) {
        // The name of a parameterised test contains a slash, which would otherwise count as a
        // folder in the path.
        const QString test = QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
        // Test "Login/0" in en-US at 360 by 640 gives "Login-0-en-US-360x640-" inside the folder.
        robotOptions.picturePrefix =
            Format("{0}/{1}-{2}-{3}x{4}-", folder, test, language, options.size->width(), options.size->height());
    }
    return robotOptions;
}

}
