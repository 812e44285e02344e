#pragma once

#include "host/fields/InputField.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// An input field that shows its states through transitions.
class SveldInputField : public InputField {
    Q_OBJECT
    QML_ELEMENT
    SVELD_SELECTABLE(InputField)
};

}
