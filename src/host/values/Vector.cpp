/*
 * Holds the indexing and the texts of the vector types. Each index operator lists pointers to its
 * own members and leaves the range check to one helper, so nothing relies on how the members lie
 * in memory.
 */
#include "host/values/Vector.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

namespace Quorvane {
namespace {

// The list ends with the call, but the reference is to the vector's own member, so v[1] = 5 sets
// y. The list's length also names the type in the message.
float& Pick(std::initializer_list<float*> axes, int axis)
{
    if (axis < 0 || axis >= std::ssize(axes))
        throw ArgumentOutOfRangeException(Format("Invalid Vector{0} index!", axes.size()));
    return *axes.begin()[axis];
}

}

float& Vector2::operator[](int axis)
{
    return Pick({&x, &y}, axis);
}

float& Vector3::operator[](int axis)
{
    return Pick({&x, &y, &z}, axis);
}

float& Vector4::operator[](int axis)
{
    return Pick({&x, &y, &z, &w}, axis);
}

QString Vector2::ToString() const
{
    return Format("({0}, {1})", x, y);
}

QString Vector3::ToString() const
{
    return Format("({0}, {1}, {2})", x, y, z);
}

QString Vector4::ToString() const
{
    return Format("({0}, {1}, {2}, {3})", x, y, z, w);
}

QString Rect::ToString() const
{
    // Shows the extent, not the far corner.
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", position.x, position.y, size.x, size.y);
}

}
