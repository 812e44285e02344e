#pragma once

#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// A component that is told when the screen changes. A disabled one on an active object is told too.
class IResolutionDependency {
public:
    virtual void OnResolutionChanged() = 0;

protected:
    ~IResolutionDependency() = default;
};

}
