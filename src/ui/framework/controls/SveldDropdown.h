#pragma once

#include "host/controls/Dropdown.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// A dropdown that shows its states through transitions, which never fade.
class SveldDropdown : public Dropdown {
    Q_OBJECT
    QML_ELEMENT
    SVELD_STATE_TRANSITIONS

protected:
    void DoStateTransition(SelectionState state, bool instant) override
    {
        Dropdown::DoStateTransition(state, instant);
        _sveldTransitions.Show(*this, state, true);
    }
};

}
