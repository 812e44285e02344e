#pragma once

#include "host/input/InputSource.h"

namespace Quorvane::Veltaro {

/// Shifts the pointer by an offset, so that what is dragged can be seen beside the finger.
class SveldInput : public InputSource {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The one created last, or null when that is gone.
    static SveldInput* LatestInstance() { return _latestInstance; }

    /// In pixels. It holds for all input until it is set back.
    Vector2 InputOffset() const { return _inputOffset; }
    void SetInputOffset(Vector2 offset) { _inputOffset = offset; }

    Vector2 PointerPosition(Vector2 reported) const override { return reported + _inputOffset; }

protected:
    void OnCreate() override;

private:
    static Ref<SveldInput> _latestInstance;
    Vector2 _inputOffset;
};

}
