/*
 * Translates between a curve's keys and the lists of numbers that a template writes.
 */
#include "host/animation/CurveObject.h"

namespace Quorvane {

QVariantList CurveObject::Keys() const
{
    QVariantList keys;
    for (const Keyframe& key : Curve.Keys())
        keys.push_back(QVariantList{key.time, key.value, key.inTangent, key.outTangent});
    return keys;
}

void CurveObject::SetKeys(const QVariantList& keys)
{
    std::vector<Keyframe> frames;
    for (const QVariant& key : keys) {
        const QVariantList numbers = key.toList();
        // Missing numbers read as 0, but a missing slope out repeats the slope in: [0.5, 1, 2]
        // gets 2 for both.
        frames.push_back({numbers.value(0).toFloat(), numbers.value(1).toFloat(), numbers.value(2).toFloat(),
            numbers.value(3, numbers.value(2)).toFloat()});
    }
    Curve.SetKeys(std::move(frames));
}

}
