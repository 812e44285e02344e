/*
 * Runs the testers' form: it connects the buttons, adds numbered steps and turns the entries into
 * one report. The finished text leaves through a signal, so sending it and closing the form
 * afterwards are up to the listener.
 */
#include "screens/home/reports/BugReportWindow.h"

#include "host/app/Templates.h"
#include "host/controls/Button.h"
#include "host/controls/Toggle.h"
#include "host/values/Format.h"
#include "screens/home/reports/BugReportFormatter.h"

namespace Quorvane::Veltaro {

void BugReportWindow::OnCreate()
{
    Control<Button>("Close").Clicked().Connect(this, [this] { Close(); });
    Control<Button>("AddStep").Clicked().Connect(this, [this] { AddStep(); });
    Control<Button>("Send").Clicked().Connect(this, [this] { SendReport(); });
}

void BugReportWindow::SetInteractable(bool interactable)
{
    // Buttons and toggles are both reached through their common base Selectable.
    for (const char* name : {"Send", "AddStep", "Close", "AttachScreenshot", "AttachLog"})
        Control<Selectable>(name).SetInteractable(interactable);
    for (BugReportStep& step : _steps)
        step.SetInteractable(interactable);
}

void BugReportWindow::AddStep()
{
    BugReportStep& step = _steps.emplace_back(*Templates::Instantiate(_stepTemplate, Object()->Find("Steps")));
    // The count already includes the new row, so the first step is number 1.
    step.SetNumber(static_cast<int>(_steps.size()));
    step.Focus();
}

void BugReportWindow::SendReport()
{
    using namespace BugReportFormatter;
    QString report;
    AddStrongLine(report, Control<InputField>("Title").Text());
    AddSection(report, "Description", Control<InputField>("Description").Text());
    AddNewLines(report, 2);
    // Without steps the whole section is left out, heading included.
    if (!_steps.empty()) {
        QString steps;
        // Numbers are counted anew in list order, which matches the labels given by AddStep.
        for (int number = 0; const BugReportStep& step : _steps)
            steps += Format("{0}. {1}\n\n", ++number, step.Text());
        AddSection(report, "Steps to reproduce", steps);
        AddNewLines(report, 3);
    }
    AddSessionInfo(report);
    AddNewLines(report, 2);
    AddSystemInfo(report);
    AddNewLines(report, 1);
    AddTimeStamp(report);
    _sendRequestCallback(report, Control<Toggle>("AttachScreenshot").IsOn(), Control<Toggle>("AttachLog").IsOn());
}

}
