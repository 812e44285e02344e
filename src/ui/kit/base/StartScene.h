#pragma once

#include "host/app/Templates.h"
#include "ui/framework/resolution/IngameResolutionMonitor.h"

namespace Quorvane::Veltaro::StartScene {

/// Puts the display layers into the scene, and makes sizes follow the screen. No layout can be shown before.
inline SceneObject* Create()
{
    IngameResolutionMonitor::Create();
    return Templates::Instantiate("scenes/DefaultCanvas.qml");
}

}
