#pragma once

#include "host/scene/Component.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// Has the resolution monitor look at the screen every frame. Without it, nothing follows a change of the screen.
class IngameResolutionMonitor : public Component {
public:
    /// For the start of the app. While one exists, a second call does nothing.
    static void Create();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
};

}
