#pragma once

#include "host/device/KeyStore.h"

namespace Quorvane::Veltaro {

/// Turns the key store's failures into log lines and EncryptionEvents. The code Test only logs.
class AndroidEncryptionErrorProxy : public EncryptionFailedCallback {
public:
    /// The interface that this stands for on a phone.
    static constexpr auto JavaInterfaceName = "com.veltaro.keystoremanager.EncryptionFailedCallback";

    void OnEncryptionFail(int code, const QString& stacktrace) override;
    void OnDecryptionFail(int code, const QString& stacktrace) override;
};

}
