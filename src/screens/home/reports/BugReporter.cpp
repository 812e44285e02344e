/*
 * Collects what goes into a bug report and uploads it. The screenshot and the log each pass
 * through a file in the data folder: the one is written at the end of a frame, the other at the
 * moment of sending, and both are opened as streams for the request. The testers' window hands its
 * input to SendAsReporter, which switches to the account from the configuration folder, sends, and
 * closes or unlocks the window by the result.
 */
#include "screens/home/reports/BugReporter.h"

#include "foundation/logging/LogExtensions.h"
#include "host/app/Application.h"
#include "host/app/Templates.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/scene/Scene.h"
#include "rest/client/Configuration.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SupportApi.h"
#include "screens/home/reports/BugReportWindow.h"
#include "screens/home/reports/TemporaryApiAccess.h"
#include "ui/kit/popups/SystemPopupLayout.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QQuickWindow>

namespace Quorvane::Veltaro {
namespace {

constexpr auto Name = "BugReporter";

/// Null when the file cannot be read.
std::unique_ptr<QIODevice> Open(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    return file->open(QIODevice::ReadOnly) ? std::move(file) : nullptr;
}

void SaveScreen(const QString& path)
{
    QBuffer png;
    // Without an application, or when the grabbed image cannot be encoded, nothing is written and
    // an earlier file stays as it is.
    if (Application* application = Application::Current();
        application && application->Window().grabWindow().save(&png, "PNG"))
        Files::Write(path, png.data());
}

QStringList ReporterAccount()
{
    const auto file = Open(ConfigFolder::Path() + '/' + BugReporter::AccountFile);
    // Dropping '\r' lets a file with Windows line ends give the same strings: "name\r\npass"
    // becomes "name" and "pass".
    return file ? QString::fromUtf8(file->readAll()).remove('\r').split('\n') : QStringList();
}

}

void BugReporter::Load(const QByteArray& json)
{
    const QJsonDocument asset = QJsonDocument::fromJson(json);
    _windowTemplate = asset["windowTemplate"].toString();
    _stepTemplate = asset["stepTemplate"].toString();
}

void BugReporter::Initialize()
{
    if (!_logger)
        _logger = std::make_unique<LogTracker>();
}

void BugReporter::MakeScreenshot()
{
    _screenshotPath = DataFolder::Path("screenshot.png");
    Scene::AtEndOfFrame([path = *_screenshotPath] { SaveScreen(path); });
}

std::unique_ptr<QIODevice> BugReporter::GetLogFileStream() const
{
    const QString path = DataFolder::Path("log.txt");
    // Without an earlier Initialize there is no tracker, and an empty log is written.
    Files::Write(path, _logger ? _logger->Log().toUtf8() : QByteArray());
    return Open(path);
}

void BugReporter::SendReport(const std::optional<QString>& message, bool sendScreenshot, bool sendLog,
    Action successCallback, Action failCallback) const
{
    const auto log = sendLog ? GetLogFileStream() : nullptr;
    // Only a path set by MakeScreenshot counts, so a file left by an earlier run is not sent.
    const auto screenshot = sendScreenshot && _screenshotPath ? Open(*_screenshotPath) : nullptr;
    Api::Swagger::SupportApi().ApiV1SupportBugReportPostAsync(
        message, screenshot.get(), log.get(), std::move(successCallback), std::move(failCallback));
}

void BugReporter::SendReport(bool sendScreenshot, bool sendLog, Action successCallback, Action failCallback) const
{
    SendReport(_bugReportMessage, sendScreenshot, sendLog, std::move(successCallback), std::move(failCallback));
}

bool BugReporter::IsOnProduction()
{
    return Api::Configuration::Default()->BasePath() == Api::Swagger::ProductionBasePath;
}

void BugReporter::OpenBugReportWindow(SceneObject& parent)
{
    if (IsOnProduction())
        return LogError(Name, "On production it should not be possible to open the bug report window!");
    if (!parent.Children().empty())
        return LogInfo(Name, "Bug Report Window seems to be open already. not opening.");

    // Starts the log here at the latest; a tracker that already runs keeps its lines.
    Initialize();
    auto* window = Templates::Instantiate(_windowTemplate, &parent)->AddComponent<BugReportWindow>(_stepTemplate);
    window->SendRequestCallback().Connect(
        window, std::bind_front(&BugReporter::SendAsReporter, this, std::ref(*window)));
}

void BugReporter::SendAsReporter(
    BugReportWindow& window, const QString& message, bool attachScreenshot, bool attachLog) const
{
    // Shared by both ways to fail, a refused login and a failed upload, so that the form can be
    // sent again.
    const Action failed = Bind(&window, [window = &window] { window->SetInteractable(true); });
    window.SetInteractable(false);
    const QStringList account = ReporterAccount();
    // value() gives an empty string for a line that is not there. With no name or no password,
    // access is granted without a login, and the report goes out under the authorization already
    // set.
    const TemporaryApiAccess access(Api::Configuration::Default()->BasePath(), account.value(0), account.value(1));
    if (access.IsGranted()) {
        SendReport(
            message, attachScreenshot, attachLog, Bind(&window, [window = &window] { window->Close(); }), failed);
    } else {
        failed();
        SystemPopupLayout::CreateError("popup_header_default_error", "bug_report_login_failed_text");
    }
}

}
