#pragma once

#include "ui/kit/base/Globals.h"
#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// A turning ring over the screen, which takes no input meanwhile.
class WaitingIndicatorLayout : public LayoutWrapperBase {
public:
    WaitingIndicatorLayout()
        : LayoutWrapperBase(Globals::Layouts::WaitingIndicator, Globals::Tags::LayoutParent.Loading)
    {
    }
};

}
