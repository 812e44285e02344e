#pragma once

#include "host/device/DesktopKeyStore.h"
#include "host/device/DeviceServices.h"

namespace Quorvane {

/// The real key store, until it is told to fail.
struct FakeKeyStore : DesktopKeyStore {
    std::optional<QByteArray> EncryptBytes(const QByteArray& clear, EncryptionFailedCallback* callback) override;
    std::optional<QByteArray> DecryptBytes(const QByteArray& encrypted, EncryptionFailedCallback* callback) override;

    std::optional<EncryptionExceptions> failure;
    /// While above zero, each encryption fails as `failure` would, with KeyStoreException when that is unset.
    int encryptionsToRefuse = 0;
};

struct FakePinger : Pinger, std::enable_shared_from_this<FakePinger> {
    std::unique_ptr<Ping> Start(const QUrl& address) override;

    /// While true, every ping is done from the frame after its start.
    bool answers = true;
    QList<QUrl> addresses;
};

struct FakeWifiSettings : WifiSettings {
    void Open() override;

    bool exists = true;
    int timesOpened = 0;
};

struct FakeCrashReports : CrashReports {
    DependencyStatus Prepare() override { return status; }

    DependencyStatus status = DependencyStatus::Available;
};

/// Takes the place of the device's services while it lives: a phone on Wi-Fi, on which everything works.
/// Push tokens, push messages and low memory are raised through DeviceServices::Current().
class FakeDevice {
public:
    FakeDevice();
    ~FakeDevice();

    /// Puts the fakes back, after the services were reset or replaced.
    void Install();
    /// Sets reachability and ping together: without a link, no ping is answered.
    void SetNetwork(NetworkReachability kind);

    const std::shared_ptr<FakeKeyStore> keyStore = std::make_shared<FakeKeyStore>();
    const std::shared_ptr<FixedReachability> reachability = std::make_shared<FixedReachability>();
    const std::shared_ptr<FakePinger> pinger = std::make_shared<FakePinger>();
    const std::shared_ptr<FakeWifiSettings> wifiSettings = std::make_shared<FakeWifiSettings>();
    const std::shared_ptr<ScreenSleep> screenSleep = std::make_shared<ScreenSleep>();
    const std::shared_ptr<FakeCrashReports> crashReports = std::make_shared<FakeCrashReports>();
};

}
