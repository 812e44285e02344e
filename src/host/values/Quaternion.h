#pragma once

#include "host/values/Vector.h"

namespace Quorvane {

/// A rotation. Euler angles are degrees, applied about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    /// Each from 0 up to 360.
    Vector3 EulerAngles() const;

    /// The normalised straight blend, along the shorter arc.
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float fraction);

    constexpr bool operator==(const Quaternion&) const = default;
};

}
