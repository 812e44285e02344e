#pragma once

#include "host/input/Handlers.h"

namespace Quorvane::Veltaro {

/// A component whose panel is slid by any drag inside it, even one that begins in a scroll view.
class ISlidePanel : public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
protected:
    ~ISlidePanel() = default;
};

}
