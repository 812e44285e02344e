#pragma once

#include "foundation/data/SingletonScriptableObject.h"
#include "host/scene/SceneObject.h"
#include "screens/home/reports/LogTracker.h"

#include <QIODevice>

namespace Quorvane::Veltaro {

class BugReportWindow;

/// Uploads reports, with the log of this run and the last screenshot.
class BugReporter : public SingletonScriptableObject<BugReporter> {
public:
    static constexpr auto FilePath = "Resources/BugReporter";
    /// In the configuration folder: the name and the password under which testers report, a line each.
    static constexpr auto AccountFile = "bug-reporter.txt";

    void Load(const QByteArray& json);
    /// The log is collected from the first call on.
    void Initialize();

    /// The text of a report that the participant has not written.
    const std::optional<QString>& BugReportMessage() const { return _bugReportMessage; }
    void SetBugReportMessage(std::optional<QString> message) { _bugReportMessage = std::move(message); }

    /// The file is written at the end of the frame.
    void MakeScreenshot();
    /// A copy of the log so far.
    std::unique_ptr<QIODevice> GetLogFileStream() const;

    /// Takes no screenshot: without an earlier one, none is sent.
    void SendReport(const std::optional<QString>& message, bool sendScreenshot, bool sendLog,
        Action successCallback = {}, Action failCallback = {}) const;
    /// With BugReportMessage.
    void SendReport(bool sendScreenshot, bool sendLog, Action successCallback = {}, Action failCallback = {}) const;

    static bool IsOnProduction();
    /// The testers' form, as the only child of `parent`. Never on production.
    void OpenBugReportWindow(SceneObject& parent);

private:
    void SendAsReporter(BugReportWindow& window, const QString& message, bool attachScreenshot, bool attachLog) const;

    QString _windowTemplate;
    QString _stepTemplate;
    std::optional<QString> _bugReportMessage;
    std::optional<QString> _screenshotPath;
    std::unique_ptr<LogTracker> _logger;
};

}
