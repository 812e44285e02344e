#pragma once

#include "app/AppState.h"

#include <QStringList>

namespace Quorvane::Veltaro {

/// Where the flow stands, and the profile of the running session. None of it is written to a file.
class NonPersistentSettings {
public:
    Veltaro::AppState AppState() const { return _appState; }
    void SetAppState(Veltaro::AppState state) { _appState = state; }

    /// Those of the present study.
    const QStringList& SupportedLanguages() const { return _supportedLanguages; }
    void SetSupportedLanguages(QStringList languages) { _supportedLanguages = std::move(languages); }

    const QString& Email() const { return _email; }
    void SetEmail(QString email) { _email = std::move(email); }
    /// See UserSettings::ShownName.
    QString Nickname() const;
    void SetNickname(QString nickname) { _nickname = std::move(nickname); }
    const QString& LoginName() const { return _loginName; }
    void SetLoginName(QString loginName) { _loginName = std::move(loginName); }

    /// An empty argument keeps the old value.
    void UpdateProfileData(const QString& nickName, const QString& email);
    void ClearProfileData();

private:
    Veltaro::AppState _appState = Veltaro::AppState::AppInitialization;
    QStringList _supportedLanguages;
    QString _email;
    QString _nickname;
    QString _loginName;
};

}
