#pragma once

#include "ui/kit/overlays/RadialFillWithBorders.h"

namespace Quorvane::Veltaro {

/// Lets the arc of the ring on its object grow, go round and shrink, again and again.
class LoadingSpinner : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float minimumFill MEMBER _minimumFill)
    Q_PROPERTY(float maximumFill MEMBER _maximumFill)
    /// Cycles a second.
    Q_PROPERTY(float speed MEMBER _speed)

protected:
    void OnCreate() override { _ring = Object()->GetComponent<RadialFillWithBorders>(); }
    void OnUpdate() override;

private:
    Ref<RadialFillWithBorders> _ring;
    float _minimumFill = 0;
    float _maximumFill = 0.25f;
    float _speed = 1;
    float _cycle = 0;
};

}
