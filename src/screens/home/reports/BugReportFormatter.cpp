/*
 * Builds the text of a bug report by appending marked-up blocks to a string that the caller owns.
 * The order of the blocks is the order of the calls, and nothing is kept between them. Session and
 * system information are gathered as lists of lines and go through AddSection like the tester's
 * own text.
 */
#include "screens/home/reports/BugReportFormatter.h"

#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "host/app/Device.h"
#include "host/app/Hardware.h"
#include "host/app/Screen.h"
#include "host/core/TypeName.h"
#include "host/values/Format.h"
#include "rest/client/Configuration.h"

#include <cmath>

namespace Quorvane::Veltaro::BugReportFormatter {
namespace {

constexpr float CentimetersPerInch = 2.54f;

void AddLines(QString& report, const QString& title, const QStringList& lines)
{
    // The last line gets a line feed too, so that after the replacement in AddSection the closing
    // quote mark follows a break.
    AddSection(report, title, lines.join('\n') + '\n');
}

}

void AddStrongLine(QString& report, const QString& text)
{
    report += Format("{1}*{0}*{1}", text, LINE_BREAK);
}

void AddNewLines(QString& report, int count)
{
    report += LINE_BREAK.repeated(count);
}

void AddSection(QString& report, const QString& sectionTitle, const QString& text)
{
    // Doubled braces are the format's escape and come out as {quote}. The text is copied first
    // because replace() changes a string in place, and each line feed becomes a LINE_BREAK.
    report +=
        Format("_{1}:_{0}{{quote}}{2}{{quote}}", LINE_BREAK, sectionTitle, QString(text).replace('\n', LINE_BREAK));
}

void AddSessionInfo(QString& report)
{
    AppInfoSettings& app = Settings::AppInfo();
    UserSettings& user = Settings::User();
    ExerciseSettings& exercise = Settings::Exercise();
    QStringList lines{
        Format("App Version: {0} (build: {1})", app.AppVersion(), app.BuildNumber()),
        Format("API client version: {0}", app.ApiVersion()),
        Format("API endpoint: {0}", Api::Configuration::Default()->BasePath()),
        Format("User ID: {0}", user.UserId()),
        Format("Study: '{0}' (ID: {1})", user.StudyName(), user.StudyId()),
        Format("Next or Current Assignment ID: {0}", exercise.AssignmentId()),
    };
    // Equal IDs are written as one current session. Different ones get a line each, since the
    // first may then be a finished session or the running one.
    if (exercise.PreviousSessionId() == exercise.UpcomingSessionId()) {
        lines += Format("Current Session ID: {0}", exercise.PreviousSessionId());
    } else {
        lines += Format("Previous or Current Session ID: {0}", exercise.PreviousSessionId());
        lines += Format("Upcoming Session ID: {0}", exercise.UpcomingSessionId());
    }
    // Without a loaded exercise the report has no step line. With one but no current step, the
    // name stays empty, as typeid on a dereferenced null pointer would throw.
    if (const auto loaded = ExerciseDefinition::Current()) {
        const IStep* step = loaded->CurrentStep().get();
        // The index counts from zero and the report from one, so index 0 appears as #1.
        lines += Format(
            "Step: {0} (#{1})", step ? ShortTypeName(typeid(*step)) : QString(), exercise.CurrentStepIndex() + 1);
    }
    AddLines(report, "Session Information", lines);
}

void AddSystemInfo(QString& report)
{
    const Device& device = Device::Current();
    const Hardware hardware = Hardware::Read();
    const Hardware::Graphics& gpu = hardware.graphics;
    const Vector2 pixels = Screen::Size();
    // Pixels divided by dots per inch give inches: 1080 x 1920 pixels at 480 dpi are 2.25 x 4
    // inches, thus 5.715 x 10.16 cm, with a diagonal of about 11.66 cm.
    const float width = pixels.x / Screen::Dpi() * CentimetersPerInch;
    const float height = pixels.y / Screen::Dpi() * CentimetersPerInch;
    AddLines(report, "System Information",
        {
            Format("_Device:_ {0} - {1} ({2}) ", device.model, hardware.systemFamily, device.operatingSystem),
            Format("_GPU:_ {0} - {1} (v{2} - {3}) - max graphics memory: {4} ", gpu.vendor, gpu.name, gpu.apiVersion,
                gpu.api, gpu.megabytes),
            Format("_CPU:_ {0} (cores: {1} / frequency: {2}) ", hardware.processor, device.processorCount,
                hardware.processorMegahertz),
            Format("_RAM:_ {0:N} MB ", hardware.memoryMegabytes),
            Format("_Resolution:_ {0} x {1} pixel ", pixels.x, pixels.y),
            Format("_Display Size:_ {0} x {1} cm (diagonal: {2} cm) ", width, height, std::hypot(width, height)),
        });
}

void AddTimeStamp(QString& report)
{
    report += Format("??_*Time:*_ {0}??", DateTimeOffset::Now());
}

}
