#pragma once

#include "host/controls/Toggle.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// A toggle that shows its states, and whether it is on, through transitions. Set `tints: false` where they tint
/// its own graphic.
///
///     SveldToggle { sveldToggleTransitions: Transitions { mode: Transitions.Alpha; target: tick; off: 0 } }
class SveldToggle : public Toggle {
    Q_OBJECT
    QML_ELEMENT
    SVELD_STATE_TRANSITIONS
    SVELD_TRANSITION_LIST(sveldToggleTransitions, SveldToggleTransitions)

public:
    void ValueChanged(bool on, bool immediate = false);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The on/off transition that makes the same change to the same target, or else `transitions` itself.
    Transitions* ReceiverWhileOn(Transitions* transitions) const;

    Signal<bool>::Connection _listener = 0;
};

}
