/*
 * Looks up the density by exact device model, where the first matching override wins, and
 * otherwise asks the screen.
 */
#include "ui/framework/resolution/DpiManager.h"

#include "host/app/Device.h"
#include "host/app/Screen.h"

namespace Quorvane::SveldUi {

float DpiManager::GetDpi() const
{
    const auto found = std::ranges::find(Overrides, Device::Current().model, &DpiOverride::DeviceModel);
    return found != Overrides.end() ? found->Dpi : Screen::Dpi();
}

}
