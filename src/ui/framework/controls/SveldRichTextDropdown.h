#pragma once

#include "host/controls/Dropdown.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// A dropdown that shows its states, and the opening and closing of its list, through transitions.
class SveldRichTextDropdown : public Dropdown {
    Q_OBJECT
    QML_ELEMENT
    SVELD_SELECTABLE(Dropdown)
    SVELD_TRANSITION_LIST(showHideTransitions, ShowHideTransitions)

protected:
    void OnCreatingList() override { _showHideTransitions.SetState("Show", false); }
    void OnDestroyingList() override { _showHideTransitions.SetState("Hide", false); }
};

}
