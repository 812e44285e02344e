#pragma once

#include "host/graphics/TexturedGraphic.h"

namespace Quorvane {

/// Stretches a texture over its rectangle, or fits it in undistorted.
class RawImage : public TexturedGraphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool preserveAspect READ PreservesAspect WRITE SetPreserveAspect)

public:
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { ChangeLook(_preserveAspect, preserve); }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    Rect DrawingRect() const;

private:
    bool _preserveAspect = false;
};

}
