#pragma once

#include "host/controls/Scrollbar.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// A scroll bar that shows its states through transitions.
class SveldScrollbar : public Scrollbar {
    Q_OBJECT
    QML_ELEMENT
    SVELD_SELECTABLE(Scrollbar)
};

}
