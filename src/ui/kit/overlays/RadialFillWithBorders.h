#pragma once

#include "host/graphics/Image.h"

namespace Quorvane::Veltaro {

/// A ring that is filled from the top, with a round cap at either end of the arc. The caps are siblings of the image.
class RadialFillWithBorders : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::Image* image MEMBER _image)
    Q_PROPERTY(Quorvane::SceneObject* startCap MEMBER _startCap)
    Q_PROPERTY(Quorvane::SceneObject* endCap MEMBER _endCap)
    /// As a share of the ring's width.
    Q_PROPERTY(float relativePlugDistanceFromCenter MEMBER _relativePlugDistanceFromCenter)

public:
    static constexpr float PI = Mathf::Pi;
    static constexpr float HALF_PI = PI / 2;
    static constexpr float TWO_PI = PI * 2;

    Q_INVOKABLE void SetFillAmount(float amount);

    /// Radians, counter-clockwise.
    float Rotation() const { return _rotation; }
    /// Radians in the direction in which the image fills.
    void ApplyRotation(float radians);

private:
    bool HasImage() const;
    float FillDirection() const { return _image->IsFillReversed() ? 1 : -1; }
    void PlaceCap(SceneObject* cap, float angle) const;

    Image* _image = nullptr;
    SceneObject* _startCap = nullptr;
    SceneObject* _endCap = nullptr;
    float _relativePlugDistanceFromCenter = 0.5f;
    float _rotation = 0;
};

}
