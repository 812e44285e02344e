#pragma once

#include "ui/framework/templates/LayoutData.h"

namespace Quorvane::Veltaro {

class ILayoutWrapperBase {
public:
    virtual ~ILayoutWrapperBase() = default;

    virtual const LayoutDataPtr& Layout() const = 0;
    /// A screen that was closed comes back only with forceReinstantiation.
    virtual void Create(bool forceReinstantiation = false) = 0;
    virtual void Close() = 0;
};

/// These two let an observer bind the button without knowing the kind of screen.
class ICloseButtonLayout {
public:
    virtual ~ICloseButtonLayout() = default;
    virtual const ContentDataPtr& CloseButton() const = 0;
};

class IPauseButtonLayout {
public:
    virtual ~IPauseButtonLayout() = default;
    virtual const ContentDataPtr& PauseButton() const = 0;
};

}
