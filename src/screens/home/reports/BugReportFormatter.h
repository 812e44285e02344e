#pragma once

#include <QString>

/// Appends the blocks of a report, in the wiki markup of the tracker that receives it.
namespace Quorvane::Veltaro::BugReportFormatter {

inline const QString LINE_BREAK = R"( \\ )";

void AddStrongLine(QString& report, const QString& text);
void AddNewLines(QString& report, int count);
void AddSection(QString& report, const QString& sectionTitle, const QString& text);

/// Versions, backend, and where the participant stands in the study.
void AddSessionInfo(QString& report);
void AddSystemInfo(QString& report);
void AddTimeStamp(QString& report);

}
