#pragma once

#include <QString>

#include <optional>

namespace Quorvane::Veltaro {

/// While it lives, requests go to that endpoint, and with both a name and a password, under that account.
class TemporaryApiAccess {
public:
    /// Blocks for the login.
    TemporaryApiAccess(const QString& endpoint, const QString& username, const QString& password);
    TemporaryApiAccess(const TemporaryApiAccess&) = delete;
    TemporaryApiAccess& operator=(const TemporaryApiAccess&) = delete;
    ~TemporaryApiAccess();

    /// False when the login gave no token. Send nothing then.
    bool IsGranted() const { return _isGranted; }

private:
    QString _previousEndpoint;
    std::optional<QString> _previousToken;
    int _previousLogin = 0;
    bool _isGranted = false;
};

}
