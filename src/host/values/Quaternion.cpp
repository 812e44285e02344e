/*
 * Leaves the rotation maths to Qt's QQuaternion: a Quaternion is converted on the way in and the
 * result converted back, so no state is kept between calls.
 */
#include "host/values/Quaternion.h"

#include <QQuaternion>

namespace Quorvane {
namespace {

// QQuaternion takes the scalar first, while Quaternion holds w last.
QQuaternion ToQt(Quaternion value)
{
    return {value.w, value.x, value.y, value.z};
}

Quaternion FromQt(const QQuaternion& value)
{
    return {value.x(), value.y(), value.z(), value.scalar()};
}

// The fmod matters for tiny negatives: -0.000001 + 360 rounds to 360 as a float, and has to become
// 0. An angle of -90 becomes 270.
float WithinOneTurn(float degrees)
{
    return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

}

Quaternion Quaternion::Euler(Vector3 degrees)
{
    return FromQt(QQuaternion::fromEulerAngles(degrees.x, degrees.y, degrees.z));
}

Vector3 Quaternion::EulerAngles() const
{
    const QVector3D angles = ToQt(*this).toEulerAngles();
    return {WithinOneTurn(angles.x()), WithinOneTurn(angles.y()), WithinOneTurn(angles.z())};
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float fraction)
{
    // A quaternion and its negative are the same rotation, so a negative dot product means that
    // the shorter arc leads to the negated `to`.
    const float side = QQuaternion::dotProduct(ToQt(from), ToQt(to)) < 0 ? -1 : 1;
    const QQuaternion blend = ToQt(from) * (1 - fraction) + ToQt(to) * (side * fraction);
    // Two default quaternions, all zero, blend to a null one that has no direction to normalise.
    return blend.isNull() ? Identity() : FromQt(blend.normalized());
}

}
