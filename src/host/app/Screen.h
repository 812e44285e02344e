#pragma once

#include "host/values/Vector.h"

/// The surface that the app draws on: a phone's screen, or the window on a desktop.
namespace Quorvane::Screen {

/// In pixels.
Vector2 Size();
/// The window keeps this up to date. Tests without a window set it themselves.
void SetSize(Vector2 size);

float Dpi();
void SetDpi(float dpi);

}
