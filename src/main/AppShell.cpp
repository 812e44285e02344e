/*
 * Brings the app up, runs it and takes it down. The constructor puts the options into process-wide
 * settings and services before it creates the application and the start scene, Start adds the
 * objects that boot the app, and Run reports how that went. The destructor clears the shared
 * state, which would otherwise outlive the shell.
 */
#include "main/AppShell.h"

#include "app/device/ConnectionChecker.h"
#include "app/device/ZubPrefs.h"
#include "app/settings/Settings.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"
#include "host/app/Heap.h"
#include "host/app/ThreadPool.h"
#include "host/core/HostLog.h"
#include "host/device/DeviceServices.h"
#include "host/files/DataFolder.h"
#include "host/scene/Scene.h"
#include "main/CrashlyticsInit.h"
#include "rest/endpoints/Swagger.h"
#include "ui/kit/base/StartScene.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QScreen>

namespace Quorvane::Veltaro {
namespace {

// Never larger than the phone, and smaller where the desktop is: 1920x1040 leaves 1728x936,
// bounded to 540x936, which gives 526x936 at the phone's proportions.
QSize PhoneThatFitsTheDesktop()
{
    constexpr QSize phone(540, 960);
    constexpr qreal shareOfDesktop = 0.9;
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * shareOfDesktop;
    return phone.scaled(room.boundedTo(phone), Qt::KeepAspectRatio);
}

// All three environments get the same address, so it holds whichever of them is chosen later.
void UseServer(const QUrl& server)
{
    using Api::Swagger;
    Swagger::ProductionBasePath = Swagger::DevelopmentBasePath = Swagger::TestingBasePath = server.toString();
    ParadigmTrainingFactory::TrainingImageBaseUrl = server.toString();
    ConnectionChecker::SetPingAddress(server);
    if (server.host() == "localhost" || QHostAddress(server.host()).isLoopback())
        DeviceServices::Current().reachability = std::make_shared<FixedReachability>();
}

}

AppShell::AppShell(const AppOptions& options)
    : _logs(options.logsToStandardError)
{
    Heap::Configure();
    HostLog::SetPrintsToStandardError(_logs);
    if (options.dataFolder)
        DataFolder::Set(*options.dataFolder);
    if (options.server)
        UseServer(*options.server);
    if (options.trustedCertificate)
        Api::NetworkTransport::Instance()->TrustAuthority(*options.trustedCertificate);

    _application.emplace("Veltaro", options.size.value_or(PhoneThatFitsTheDesktop()));
    StartScene::Create();
}

AppShell::~AppShell()
{
    // In this order: nothing may call back into a scene that is going, and components use the rest up to their end.
    Api::NetworkTransport::Instance()->Reset();
    ThreadPool::Drain();
    // Reset by hand, because members are destroyed only after this body, when the services below
    // would already be gone.
    _application.reset();
    Api::Swagger::Shutdown();
    Settings::Release();
    ZubPrefs::androidEncryptionErrorProxy.reset();
    DeviceServices::Reset();
}

int AppShell::Run()
{
    const int status = _application->Run();
    // A failed start outranks the status of the event loop, so even a normal exit then reports
    // failure. Instance is asked only once there is one.
    return Bootstrap::HasInstance() && Bootstrap::Instance().HasFailedToStart() ? EXIT_FAILURE : status;
}

void AppShell::Start(BootstrapSettings settings)
{
    // Logging also selects the development backend, over whatever the caller passed. `settings` is
    // a copy, so the caller's own stays as it was.
    if (_logs)
        settings.endPoint = Api::ApiEnvironment::Development;
    SceneObject::Create("Bootstrap")->AddComponent<Bootstrap>(settings);
    SceneObject::Create("CrashlyticsInit")->AddComponent<CrashlyticsInit>();
}

}
