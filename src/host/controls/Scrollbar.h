#pragma once

#include "host/controls/TrackControl.h"

namespace Quorvane {

/// Shows and sets a position from 0 to 1, with a handle that covers a share of the track.
class Scrollbar : public TrackControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float size READ Size WRITE SetSize)

public:
    float Size() const { return _size; }
    void SetSize(float share);

private:
    float Constrain(float value) const override { return Mathf::Clamp01(value); }
    float ValueAt(float fraction) const override { return _size < 1 ? (fraction - _size / 2) / (1 - _size) : Value(); }
    void ShowValue() override;

    float _size = 0.2f;
};

}
