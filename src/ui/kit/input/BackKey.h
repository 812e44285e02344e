#pragma once

#include "host/core/Signal.h"
#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// Something that a press of the back key can reach: a button of a page or a popup, a picker or a panel that is open.
/// It takes part while it is active and enabled.
class BackKeyTarget : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER _kind)

public:
    /// Of the targets of one screen, the first kind takes the press: what is open over the page, then the page's back
    /// button, then its close button.
    enum class Kind { Opened, Back, Close };
    Q_ENUM(Kind)

    BackKeyTarget() = default;
    BackKeyTarget(Kind kind, Action action);
    /// Adds one to the object, with `action` in the place of a click.
    static BackKeyTarget* AddTo(SceneObject& object, Kind kind, Action action = {});

    Kind GetKind() const { return _kind; }
    /// Runs the action, or else clicks the object.
    void Press();
    /// Clicks the control on the object or below it, if that can be used now.
    static void Click(SceneObject& object);

private:
    Kind _kind = Kind::Close;
    Action _action;
};

/// Whether what the layer shows covers the page and takes its taps: a popup, the waiting indicator or a shade.
bool CoversThePage(const QString& layerTag);

/// Gives each press of the back key to one thing, in the frame of the press: the topmost that is open. A layer's
/// screens are asked from the front, and each gives the press to its first target. A popup, the waiting indicator or a
/// shade takes the press also when it has no target, so that nothing beneath it acts. Only a page without a target
/// leaves the press unclaimed; a layer in a transition keeps it.
///
/// It lies on the canvas whose children are the layers, back to front.
class BackKey : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A press that reached the page, and found neither a back nor a close button on it.
    static Signal<>& Unclaimed();

protected:
    void OnUpdate() override;
};

}
