#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Quorvane {

namespace Wrap {
Q_NAMESPACE
QML_NAMED_ELEMENT(WrapMode)

/// How a curve goes on beyond its keys.
enum class WrapMode { Clamp, Loop, PingPong };
Q_ENUM_NS(WrapMode)
}
using Wrap::WrapMode;

/// The tangents are slopes. Flat ones ease in and out.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time: a smooth curve through keys.
class AnimationCurve {
public:
    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    /// 0 without keys.
    float Evaluate(float time) const;

    WrapMode PreWrapMode = WrapMode::Clamp;
    WrapMode PostWrapMode = WrapMode::Clamp;

private:
    float WithinKeys(float time) const;

    std::vector<Keyframe> _keys;
};

}
