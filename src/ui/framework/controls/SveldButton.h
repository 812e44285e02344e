#pragma once

#include "host/controls/Button.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// A button that shows its states through transitions.
///
///     SveldButton { tints: false; Transitions { mode: Transitions.Alpha; target: label; disabled: 0.4 } }
class SveldButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    SVELD_SELECTABLE(Button)
};

}
