/*
 * Looks up a row's input field and number label once, at construction, and passes the calls of the
 * form on to them.
 */
#pragma once

#include "host/fields/InputField.h"
#include "host/scene/SceneObject.h"
#include "host/text/TextGraphic.h"

namespace Quorvane::Veltaro {

/// One numbered row of the testers' form, in a copy of the step template.
class BugReportStep {
public:
    // The row must contain an input field among its children and an object named "Number" with a
    // text. The number itself is given by the window.
    explicit BugReportStep(const SceneObject& row)
        : _stepInput(row.GetComponentInChildren<InputField>())
        , _numberingText(row.Find("Number")->GetComponent<TextGraphic>())
    {
    }

    QString Text() const { return _stepInput->Text(); }
    void SetInteractable(bool interactable) { _stepInput->SetInteractable(interactable); }
    void SetNumber(int number) { _numberingText->SetText(QString::number(number)); }
    void Focus() { _stepInput->Select(); }

private:
    Ref<InputField> _stepInput;
    Ref<TextGraphic> _numberingText;
};

}
