#pragma once

#include "host/controls/Selectable.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// A control that only shows its states, through transitions.
class SveldSelectable : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    SVELD_SELECTABLE(Selectable)
};

}
