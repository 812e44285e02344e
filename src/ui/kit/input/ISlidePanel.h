#pragma once

#include "host/input/Handlers.h"

namespace Quorvane {
class ScrollRect;
}

namespace Quorvane::Veltaro {

/// A component whose panel is slid by any drag inside it, even one that begins in a scroll view, unless it leaves
/// that drag to the view.
class ISlidePanel : public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// Asked as a drag begins in a scroll view inside the panel; `drag` is its way so far, y pointing up.
    virtual bool LeavesDragTo(const ScrollRect&, Vector2 /*drag*/) const { return false; }

protected:
    ~ISlidePanel() = default;
};

}
