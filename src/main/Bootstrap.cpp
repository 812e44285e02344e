/*
 * Brings the app up in one chain of steps. Initialize sets up device, settings, REST client and
 * logging without waiting, then starts a routine that probes the connection. Once that succeeds, a
 * second routine asks the backend for its versions, and CheckVersion ends in a popup or loads the
 * translations and broadcasts AppStarted. Both routines loop until they get a usable answer, and a
 * refusal by the backend ends the second with a popup. Later steps read Settings, so a failure to
 * store them leaves Initialize before any request is made.
 */
#include "main/Bootstrap.h"

#include "app/NetworkErrorPopups.h"
#include "app/device/ConnectionChecker.h"
#include "app/device/ZubPrefs.h"
#include "app/events/AppCycleEvents.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "foundation/Loom.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "foundation/logging/LogManager.h"
#include "host/app/Application.h"
#include "host/app/Heap.h"
#include "host/app/Templates.h"
#include "host/device/DeviceServices.h"
#include "host/files/DataFolder.h"
#include "host/graphics/SpriteCache.h"
#include "main/FolderCheck.h"
#include "main/LocalizationCache.h"
#include "main/Observers.h"
#include "rest/client/Configuration.h"
#include "rest/client/RemoteCertificateValidator.h"
#include "rest/endpoints/accounts/VersionApi.h"
#include "screens/flow/network/NetworkCommunicationObserver.h"
#include "screens/flow/network/RequestPopups.h"
#include "screens/flow/network/RetryByItself.h"
#include "screens/home/reports/BugReportInputTracker.h"
#include "screens/home/reports/BugReporter.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Transition.h"
#include "ui/kit/popups/CommonPopups.h"

#include <QCoreApplication>

#include <cstdio>

namespace Quorvane::Veltaro {
namespace {

using Api::ApiEnvironment;
using Api::Swagger;

constexpr float ProbeTimeoutSeconds = 2;

// AutoDetect follows the build: on in a debug build, off in a release build. Development turns the
// log on in either, and any other environment turns it off even in a debug build.
void SetLogLevel(ApiEnvironment endPoint)
{
    HostLog::SetEnabled(endPoint == ApiEnvironment::Development
        || (endPoint == ApiEnvironment::AutoDetect && Application::IsDebugBuild()));
}

using VersionReply = Api::WaitForAsyncCallWithHttpInfo<Api::VersionOptions>;

// Exists only when all three could be parsed, so CheckVersion never compares against a missing
// version.
struct Versions {
    AppInfoSettings::Version minimum;
    AppInfoSettings::Version current;
    AppInfoSettings::Version own;
};

/// Absent when the reply holds none that can be read, as the login page of a hotel's network.
std::optional<Versions> ReadVersions(const VersionReply& call)
{
    // A failed call is never asked for its SuccessInfo. It goes on with a default VersionOptions,
    // as does a success without data, so the single check below decides for every case.
    const Api::VersionOptions versions =
        call.CallSucceeded() ? call.SuccessInfo()->Data().value_or(Api::VersionOptions()) : Api::VersionOptions();
    const auto minimum = AppInfoSettings::TryParseVersion(versions.MinSupportedVersion().value_or(""));
    const auto current = AppInfoSettings::TryParseVersion(versions.CurrentVersion().value_or(""));
    const auto own = AppInfoSettings::TryParseVersion(Settings::AppInfo().ApiVersion());
    if (!minimum || !current || !own)
        return std::nullopt;
    return Versions{*minimum, *current, *own};
}

// Calls both handlers once with the Test code as soon as the proxy is in place. The proxy is held
// by a static of ZubPrefs, so it outlives this function.
void InstallEncryptionErrorProxy()
{
    const auto proxy = ZubPrefs::androidEncryptionErrorProxy = std::make_shared<AndroidEncryptionErrorProxy>();
    proxy->OnDecryptionFail(static_cast<int>(EncryptionExceptions::Test), {});
    proxy->OnEncryptionFail(static_cast<int>(EncryptionExceptions::Test), {});
}

}

void Bootstrap::ShowInvalidSslPopup(const QString& messageKey)
{
    // The trials go on undisturbed, and their answers wait for a connection that can be trusted.
    if (const auto exercise = ExerciseDefinition::Current(); exercise && exercise->HasAnyParadigmStep())
        return;
    // Ends the probe and version loops too, which would otherwise go on trying behind the fatal
    // popup.
    StopAllRoutines();
    ExerciseHost::Instance().StopAllRoutines();
    CommonPopups::ShowFatalError("unsecure_connection_header", messageKey);
}

void Bootstrap::ShowCloseAppPopup()
{
    CommonPopups::ShowFatalError("popup_header_unexpected_error", "text_load_assignment_failed");
}

// Returns without waiting for the network: everything that waits runs in the routine started by
// the last line. Both early returns leave the spinner's start and the device set-up done, but no
// REST client, no version request and no AppStarted.
void Bootstrap::Initialize()
{
    SetLogLevel(_settings.endPoint);
    NetworkCommunicationObserver::Instance().ShowWaitingIndicator();
    InitializeDevice();
    // Without a place for its answers no assignment may begin: the participant is told, and can only close.
    bool hasSettings = false;
    // Two results are kept apart: TryOnDisk tells whether the disk work went through, and
    // hasSettings whether the settings came up. Each failure has its own popup.
    if (!TryOnDisk(this, "The data folder cannot be used.", [&] { hasSettings = InitializeSettings(); }))
        return ShowUnusableDataFolder();
    if (!hasSettings) {
        FailToStart(Format("The key store in '{0}' cannot keep the device's key.", ConfigFolder::Path()));
        CommonPopups::ShowDeviceKeyUnusable();
        return;
    }
    InstallEncryptionErrorProxy();
    Settings::NonPersistent().SetAppState(AppState::AppInitialization);
    Loom::Initialize();
    // Kept in a member, so the quiet lasts beyond this method. A local hold would end when
    // Initialize returns, before the probe and the version check have run.
    if (IsTestScene())
        _testSceneQuiet = NetworkErrorPopups::Quiet();

    BugReporter::Instance().Initialize();
    LogInfo(this, "APP STARTED");
    LogInfo(this, Settings::AppInfo().Table().ToString());
    InitializeRestClient();
    // Before the first request, whose refusal they may have to answer.
    Api::RemoteCertificateValidator::Refused().Connect(this, std::bind_front(&Bootstrap::ShowInvalidSslPopup, this));
    // Only now is it known whether the backend is the production one.
    BugReportInputTracker::Create();
    LogManager::Init();
    SubscribeToPushMessages();

    LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout)
        ->SetNavigateBackTransition(Transition::BackTransition());

    LogInfoFormat(this, "App Version: {0} ({1})", Settings::AppInfo().AppVersion(), Settings::AppInfo().BuildNumber());
    LogInfoFormat(this, "Api Version: {0}", Settings::AppInfo().ApiVersion());
    CheckInternetThenStart();
}

void Bootstrap::InitializeDevice()
{
    DeviceServices& device = DeviceServices::Current();
    device.usageAnalytics = {.enabled = false,
        .deviceStatsEnabled = false,
        .initializeOnStartup = false,
        .limitUserTracking = false,
        .performanceReportingEnabled = false};
    device.lowMemory.Connect(this, [this] { OnLowMemory(); });

    Api::NetworkTransport& transport = *Api::NetworkTransport::Instance();
    transport.SetSecurityProtocol(_settings.securityProtocolType);
    transport.WarmUp();
    // Logs what the transport reports rather than the value passed in, so a difference between
    // them would show.
    LogInfoFormat(this, "Security protocol set to: {0}", transport.SecurityProtocol());
}

// Tries the folder afresh, because TryOnDisk hands back only true or false and not the cause. A
// refusal such as EACCES has isFull false and gets the "unwritable" text. ENOSPC has isFull true
// and gets the "unusable" text, as does a folder that now accepts the probe.
void Bootstrap::ShowUnusableDataFolder()
{
    const QString folder = DataFolder::Path();
    const auto refusal = TryWriting(folder);
    if (refusal && !refusal->isFull) {
        FailToStart(Format("The data folder '{0}' cannot be written: {1}.", folder, refusal->reason));
        CommonPopups::ShowFatalError("popup_header_unexpected_error", "text_data_folder_unwritable");
        return;
    }
    // A folder that takes a small file now may still have had no room for the settings.
    FailToStart(refusal ? Format("The disk of the data folder '{0}' is full: {1}.", folder, refusal->reason)
                        : Format("The app could not store its files in '{0}'.", folder));
    CommonPopups::ShowFatalError("popup_header_unexpected_error", "text_data_folder_unusable");
}

// Records and prints the reason but shows nothing on screen: each caller opens its own popup right
// after.
void Bootstrap::FailToStart(const QString& why)
{
    _hasFailedToStart = true;
    // Also for whoever started it from a terminal, where the log is off.
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(why));
}

// Makes two attempts. If the first fails, all settings are deleted and initialized anew, so
// whatever they held is lost. Only a second failure returns false. Disk errors that are thrown
// leave through the TryOnDisk call in Initialize.
bool Bootstrap::InitializeSettings()
{
    // The text is captured by value because the warning is logged at the end of the frame, after
    // this method has returned. Both warnings therefore appear in the log after the outcome of the
    // second attempt.
    const auto warnAtEndOfFrame = [this](const QString& text) {
        WaitAndDo(this, WaitForEndOfFrame(), [this, text] { LogWarn(this, text); });
    };
    HostLog::Info("Initializing Settings...");
    Settings::Initialize();
    HostLog::Info(ToText(Settings::Initialized()));
    if (!Settings::Initialized()) {
        LogWarn(this, "Settings Initialization failed! - Force Resetting!");
        Settings::DeleteAll();
        warnAtEndOfFrame("Settings deleted! - Retrying...");
        Settings::Initialize(true);
        warnAtEndOfFrame("Checking if Initialization was successfull!");
    }
    if (!Settings::Initialized()) {
        LogError(this, "Settings Initialization failed again! - The app cannot start.");
        return false;
    }
    HostLog::Info("Settings Initialized - Starting App...");
    return true;
}

// Needs the settings to be initialized, since the environment is read from their AppInfo and not
// from _settings.
void Bootstrap::InitializeRestClient()
{
    const ApiEnvironment environment = Settings::AppInfo().EndPoint();
    Swagger::Initialize(environment);
    if (environment == ApiEnvironment::Testing || environment == ApiEnvironment::Development)
        SystemPopupLayout::CreateInfo(LocalizedString::Verbatim("For Testing!"),
            LocalizedString::Verbatim("Hello Tester.\nThis version of the app should not be released."));
}

// The token is written to the device settings, so this has to come after InitializeSettings. A
// message is only logged, and nothing else happens on it here.
void Bootstrap::SubscribeToPushMessages()
{
    PushMessages& push = DeviceServices::Current().pushMessages;
    push.tokenReceived.Connect(this, [this](const QString& token) {
        LogWarn(this, "Received a push token.");
        Settings::Device().SetFirebaseToken(token);
    });
    push.messageReceived.Connect(
        this, [this](const QString& data) { LogWarn(this, "Received a push message: " + data); });
}

void Bootstrap::EnsureObservers()
{
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which leave. A second Wire would connect the handlers again, and each event
    // would be handled twice.
    if (std::exchange(_hasObservers, true))
        return;
    Observers::Create();
    Observers::Wire(*this);
}

// The caches and the window let go of what they hold first, and the heap is trimmed last, when
// there is most to give back.
void Bootstrap::OnLowMemory()
{
    LogWarn(this, "Received Memory Warning! - Calling GC!");
    SpriteCache::Clear();
    Templates::Engine().collectGarbage();
    if (Application* application = Application::Current())
        application->Window().releaseResources();
    Heap::Trim();
}

void Bootstrap::CheckInternetThenStart()
{
    StartRoutine(ReachInternetRoutine());
}

// Also when a ping was answered but the device knows of no link: the participant is never left before the spinner.
Routine Bootstrap::ReachInternetRoutine()
{
    RetryByItself retry(false);
    for (;;) {
        // The answer arrives through a callback, so the flag is shared and stays valid even if the
        // callback outlives this round. Each round makes a new flag, so a late answer to an
        // earlier probe cannot count for the present one.
        const auto isConnected = std::make_shared<bool>(false);
        const auto checked = [isConnected](bool connected) { *isConnected = connected; };
        co_await ConnectionChecker::CheckRoutine(checked, ProbeTimeoutSeconds);
        if (*isConnected && DeviceServices::Current().reachability->Kind() != NetworkReachability::NotReachable)
            break;
        // The probe yields no response of its own, so the retry pace is given one with status 0
        // and no data.
        const Wait pause = retry.Pause(Api::ErrorResponse(0, {}, std::nullopt));
        co_await pause;
    }
    retry.End();
    const Action begin = Bind(this, [this] { BeginStartup(); });
    // There are three ways on: straight to the version check, to the mobile data warning, which
    // receives the same action to continue with, or back to a new probe.
    ConnectionChecker::CheckConnectionType(
        begin, [&begin] { CommonPopups::ShowMobileDataWarning(begin); }, [this] { CheckInternetThenStart(); });
}

// Called after the connection check and again by the tester's button, each time with a new routine
// and a new retry.
void Bootstrap::BeginStartup()
{
    StartRoutine(StartupRoutine());
}

Routine Bootstrap::StartupRoutine()
{
    RetryByItself retry(false);
    for (;;) {
        // Declared outside the block because the call is awaited after the quiet hold has ended.
        // The hold covers only the making of the call, not other requests made during the wait.
        VersionCall call;
        {
            // What comes of it is said here, and tried again by itself.
            const ScopedHold quiet = NetworkErrorPopups::Quiet();
            call = Swagger::VersionApi().ApiV1VersionGetYieldWithHttpInfo();
        }
        co_await call;
        if (const auto versions = ReadVersions(*call)) {
            retry.End();
            co_await CheckVersion(versions->minimum, versions->current, versions->own);
            co_return;
        }
        // A delivery whose versions cannot be read counts as a passing fault.
        const Api::ErrorResponse failure = call->Failure();
        LogError(this, "Connection failed - error: " + (failure.Data() ? ToText(*failure.Data()) : QString()));
        // A refusal by the backend itself is taken as final: the loop ends, and the popup gets a
        // button to close the app. Other failures wait and go round again.
        if (failure.Outcome().IsBackendsRefusal()) {
            retry.End();
            CommonPopups::AddCloseAppButton(*RequestPopups::ShowFailure(failure, false));
            co_return;
        }
        const Wait pause = retry.Pause(failure);
        co_await pause;
    }
}

// The bounds are inclusive. With minimum 3 and current 5, own 2 gets the update popup and own 6
// the "too new" popup, while 3, 4 and 5 go on to the translations.
Routine Bootstrap::CheckVersion(Version minimum, Version current, Version own)
{
    if (minimum > own) {
        CommonPopups::ShowFatalError("please_update_header", "please_update_text");
    } else if (current < own) {
        ShowTooNewPopup();
    } else {
        co_await LocalizationCache::UpdateLocalizationRoutine(Bind(this, [this] { EnsureObservers(); }));
        // Set before the broadcast, so that listeners of AppStarted already find the new state.
        Settings::NonPersistent().SetAppState(AppState::BeforeLogIn);
        if (!IsTestScene())
            Broadcast(this, AppCycleEvents::AppStarted);
    }
}

void Bootstrap::ShowTooNewPopup()
{
    // The base path is changed first, and then the version routine starts from the beginning, so
    // its versions are compared anew and this popup can come again.
    const Action useTestingBackend = Bind(this, [this] {
        Api::Configuration::Default()->SetBasePath(Swagger::TestingBasePath);
        BeginStartup();
    });
    const SystemPopupPtr popup = SystemPopupLayout::CreateError(LocalizedString::Verbatim("App is too new"),
        LocalizedString::Verbatim("The version of the App seems to be not released yet."), false);
    popup->AddButtonVertical("I am a Tester", useTestingBackend, true, ButtonStyle::Secondary);
    CommonPopups::AddCloseAppButton(*popup);
}

}
