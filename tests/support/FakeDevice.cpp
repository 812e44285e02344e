/*
 * Implements device services whose failures a test can stage. FakeDevice puts its fakes into the
 * current DeviceServices and resets these when it is destroyed. The fakes keep their state when
 * they are installed again, as the same objects are handed over.
 */
#include "support/FakeDevice.h"

#include "host/core/Exception.h"
#include "host/frames/FrameLoop.h"

namespace Quorvane {
namespace {

struct FakePing : Ping {
    // The pinger is asked anew on each call, so a network change also affects pings already under
    // way. A ping started in frame 10 can be done from frame 11.
    bool IsDone() const override { return pinger->answers && FrameLoop::FrameCount() > startFrame; }

    std::shared_ptr<const FakePinger> pinger;
    long startFrame = FrameLoop::FrameCount();
};

}

std::optional<QByteArray> FakeKeyStore::EncryptBytes(const QByteArray& clear, EncryptionFailedCallback* callback)
{
    // With no failure set and two encryptions to refuse, two calls fail and the third reaches the
    // real store. Decryption ignores this count.
    if (!failure && encryptionsToRefuse <= 0)
        return DesktopKeyStore::EncryptBytes(clear, callback);
    --encryptionsToRefuse;
    if (callback)
        callback->OnEncryptionFail(
            static_cast<int>(failure.value_or(EncryptionExceptions::KeyStoreException)), "staged");
    return std::nullopt;
}

std::optional<QByteArray> FakeKeyStore::DecryptBytes(const QByteArray& encrypted, EncryptionFailedCallback* callback)
{
    if (!failure)
        return DesktopKeyStore::DecryptBytes(encrypted, callback);
    if (callback)
        callback->OnDecryptionFail(static_cast<int>(*failure), "staged");
    return std::nullopt;
}

std::unique_ptr<Ping> FakePinger::Start(const QUrl& address)
{
    addresses += address;
    auto ping = std::make_unique<FakePing>();
    // This needs a pinger owned by a shared pointer, as FakeDevice creates it; the ping then keeps
    // it alive.
    ping->pinger = shared_from_this();
    return ping;
}

void FakeWifiSettings::Open()
{
    if (!exists)
        throw InvalidOperationException("There are no Wi-Fi settings.");
    ++timesOpened;
}

FakeDevice::FakeDevice()
{
    Install();
}

void FakeDevice::Install()
{
    DeviceServices& services = DeviceServices::Current();
    services.keyStore = keyStore;
    services.reachability = reachability;
    services.pinger = pinger;
    services.wifiSettings = wifiSettings;
    services.screenSleep = screenSleep;
    services.crashReports = crashReports;
}

FakeDevice::~FakeDevice()
{
    DeviceServices::Reset();
}

void FakeDevice::SetNetwork(NetworkReachability kind)
{
    reachability->kind = kind;
    pinger->answers = kind != NetworkReachability::NotReachable;
}

}
