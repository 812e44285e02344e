#pragma once

#include "foundation/Namespace.h"
#include "host/values/Color.h"
#include "host/values/Vector.h"

/// The try-parse functions of the host's value types.
namespace Quorvane::Utilities::HostParseMethods {

/// The registry does this at its first use.
void RegisterCommonHostParseMethods();

/// "#RRGGBB", "#RRGGBBAA", or "RGB(…)" and "RGBA(…)" with channels from 0 to 1. Magenta on failure.
bool TryParseColor(const QString& input, Color& color);
/// x, y, width and height.
bool TryParseRect(const QString& input, Rect& rect);
bool TryParseVector2(const QString& input, Vector2& vector);
bool TryParseVector3(const QString& input, Vector3& vector);
bool TryParseVector4(const QString& input, Vector4& vector);

}
