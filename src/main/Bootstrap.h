#pragma once

#include "app/settings/AppInfoSettings.h"
#include "foundation/data/ScopedHold.h"
#include "foundation/data/SingletonBehaviour.h"
#include "rest/client/calls/WaitForAsyncCall.h"
#include "rest/client/http/NetworkTransport.h"
#include "rest/endpoints/Swagger.h"
#include "rest/records/accounts/VersionOptions.h"

namespace Quorvane::Veltaro {

/// What the start scene says about the start-up.
struct BootstrapSettings {
    /// Decides only whether the host log is on. The backend is chosen by the AppInfo table.
    Api::ApiEnvironment endPoint = Api::ApiEnvironment::AutoDetect;
    /// A developer scene: no network errors are shown, AppStarted is not broadcast and no answer is uploaded.
    bool isTestScene = false;
    Api::SecurityProtocolType securityProtocolType = Api::SecurityProtocolType::SystemDefault;
};

/// Brings the app up: services and observers in a fixed order, then the connection probe, the version check and the
/// localization update, and at last AppStarted. The probe and the version check are tried again by themselves at the
/// retry pace, for as long as they meet a passing fault.
class Bootstrap : public SingletonBehaviour<Bootstrap> {
public:
    explicit Bootstrap(BootstrapSettings settings = {})
        : _settings(settings)
    {
    }

    bool IsTestScene() const { return _settings.isTestScene; }
    /// It could store neither its files nor its device key, and only lets the participant close the app.
    bool HasFailedToStart() const { return _hasFailedToStart; }

    void ShowInvalidSslPopup(const QString& messageKey);
    /// For an assignment that cannot be loaded.
    static void ShowCloseAppPopup();

private:
    using VersionCall = std::shared_ptr<const Api::WaitForAsyncCallWithHttpInfo<Api::VersionOptions>>;
    using Version = AppInfoSettings::Version;

    void Initialize() override;
    void InitializeDevice();
    /// False when not even a new device key could be stored.
    bool InitializeSettings();
    /// Tells a full disk from a folder that cannot be written.
    void ShowUnusableDataFolder();
    /// Says why on standard error, and makes the exit status a failure.
    void FailToStart(const QString& why);
    void InitializeRestClient();
    void SubscribeToPushMessages();
    /// The observers make the screens of every paradigm, which takes a while, so they are made while the translations
    /// are under way: nothing that they listen for comes earlier, and AppStarted follows the translations' reply.
    void EnsureObservers();
    void OnLowMemory();

    void CheckInternetThenStart();
    Routine ReachInternetRoutine();
    void BeginStartup();
    Routine StartupRoutine();
    Routine CheckVersion(Version minimum, Version current, Version own);
    void ShowTooNewPopup();

    const BootstrapSettings _settings;
    bool _hasObservers = false;
    bool _hasFailedToStart = false;
    /// A developer scene shows no network errors while it runs.
    ScopedHold _testSceneQuiet;
};

}
