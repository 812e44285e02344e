/*
 * Lets a control pass one state name to several Transitions, and supplies the macros that build
 * such lists into control classes. The macros stack: the first declares a list with its QML
 * property and accessor, the second makes one the default property, and the third adds a
 * DoStateTransition override. A class that needs its own override, such as SveldToggle or
 * SveldDropdown, takes the second instead of the third. Each macro leaves the class in a private
 * section, so members that follow need their own access specifier.
 */
#pragma once

#include "host/controls/Selectable.h"
#include "ui/framework/states/Transitions.h"

#include <QQmlListProperty>

namespace Quorvane::SveldUi {

/// Transitions that are told of a state together, in order. The control's template owns them.
class TransitionList : public QList<Transitions*> {
public:
    // States go by name, so one list type serves selection states as well as "On" and "Off" in
    // SveldToggle or "Show" and "Hide" in SveldRichTextDropdown. Unlike Show, this does not look
    // at whether the control is active.
    void SetState(const QString& stateName, bool instant) const
    {
        // An empty list does nothing. Entries are used without a null check, so the list must hold
        // valid pointers.
        for (Transitions* transitions : *this)
            transitions->SetState(stateName, instant);
    }

    /// Only while the control's object is active.
    void Show(const Selectable& control, SelectionState state, bool instant) const
    {
        // A state that arrives while the object is inactive is dropped, not kept for later.
        // SveldToggle therefore sends its state again in OnEnable. In SVELD_SELECTABLE the base
        // control has already handled the state by then, so this check holds back the listed
        // transitions alone.
        if (control.Object()->IsActiveInHierarchy())
            SetState(ToText(state), instant);
    }
};

/// Gives a control a TransitionList that templates fill through `property`, and code reaches through `Name()`.
#define SVELD_TRANSITION_LIST(property, Name)                                                                          \
    Q_PROPERTY(QQmlListProperty<Quorvane::SveldUi::Transitions> property READ Name##Property)                          \
public:                                                                                                                \
    TransitionList& Name()                                                                                             \
    {                                                                                                                  \
        return _##property;                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    QQmlListProperty<Transitions> Name##Property()                                                                     \
    {                                                                                                                  \
        return {this, &_##property};                                                                                   \
    }                                                                                                                  \
    TransitionList _##property;

/// The list for the selection states, which holds the Transitions written inside the control.
#define SVELD_STATE_TRANSITIONS                                                                                        \
    Q_CLASSINFO("DefaultProperty", "sveldTransitions")                                                                 \
    SVELD_TRANSITION_LIST(sveldTransitions, SveldTransitions)

/// The same, shown after the control `Base` has shown the state in its own way.
#define SVELD_SELECTABLE(Base)                                                                                         \
    SVELD_STATE_TRANSITIONS                                                                                            \
protected:                                                                                                             \
    void DoStateTransition(SelectionState state, bool instant) override                                                \
    {                                                                                                                  \
        Base::DoStateTransition(state, instant);                                                                       \
        _sveldTransitions.Show(*this, state, instant);                                                                 \
    }                                                                                                                  \
                                                                                                                       \
private:

}
