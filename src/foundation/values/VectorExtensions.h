/*
 * Converts between the two vector types, dropping z one way and setting it to 0 the other.
 */
#pragma once

#include "foundation/Namespace.h"
#include "host/values/Vector.h"

namespace Quorvane::Utilities {

constexpr Vector2 ToVector2(Vector3 vector)
{
    return {vector.x, vector.y};
}

constexpr Vector3 ToVector3(Vector2 vector)
{
    return {vector.x, vector.y, 0};
}

}
