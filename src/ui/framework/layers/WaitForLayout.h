/*
 * Ties a wait to one event of a layout: the constructor connects a callback that clears the flag
 * KeepWaiting reports.
 */
#pragma once

#include "host/core/Exception.h"
#include "host/frames/Wait.h"
#include "ui/framework/templates/LayoutData.h"

namespace Quorvane::SveldLayout {

enum class LayoutEvent { Create, Close };

/// Lets a routine wait until a layout has its scene object, or until it closes.
class WaitForLayout : public WaitObject, public Tracked {
public:
    // The layout must not be null, as both branches dereference it. The flag is initialised before
    // this body runs, so even an immediate callback would take effect.
    WaitForLayout(const LayoutDataPtr& layout, LayoutEvent layoutEvent)
    {
        if (layoutEvent == LayoutEvent::Create)
            layout->OnLinkedObjectCreated(this, [this] { _keepWaiting = false; });
        else if (layoutEvent == LayoutEvent::Close)
            layout->CloseEventHandler().Connect(this, [this](LayoutData&) { _keepWaiting = false; });
        else
            throw ArgumentException("Unknown layout event.");
    }

    bool KeepWaiting() const override { return _keepWaiting; }

private:
    bool _keepWaiting = true;
};

}
