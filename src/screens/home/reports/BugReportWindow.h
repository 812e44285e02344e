#pragma once

#include "host/core/Signal.h"
#include "screens/home/reports/BugReportStep.h"

namespace Quorvane::Veltaro {

/// The testers' form. It belongs on a copy of the window template, whose controls it finds by name.
class BugReportWindow : public Component {
public:
    explicit BugReportWindow(QString stepTemplate)
        : _stepTemplate(std::move(stepTemplate))
    {
    }

    /// Raised with the report's text, and whether to attach the screenshot and the log.
    Signal<const QString&, bool, bool>& SendRequestCallback() { return _sendRequestCallback; }

    /// The title and the description stay editable.
    void SetInteractable(bool interactable);
    void Close() { Object()->Destroy(); }
    void AddStep();
    void SendReport();

protected:
    void OnCreate() override;

private:
    template <class T>
    T& Control(const char* name) const
    {
        return *Object()->Find(name)->GetComponent<T>();
    }

    QString _stepTemplate;
    std::vector<BugReportStep> _steps;
    Signal<const QString&, bool, bool> _sendRequestCallback;
};

}
