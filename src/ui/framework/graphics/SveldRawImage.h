/*
 * Draws the texture as one quad, coloured and parameterised by the shared appearance code.
 */
#pragma once

#include "host/graphics/RawImage.h"
#include "ui/framework/graphics/ImageAppearanceProviderHelper.h"

namespace Quorvane::SveldUi {

/// A RawImage with a gradient and a choice of materials.
class SveldRawImage : public RawImage, public ImageAppearanceProviderHelper {
    Q_OBJECT
    QML_ELEMENT
    SVELD_APPEARANCE_PROPERTIES

public:
    SveldRawImage()
        : ImageAppearanceProviderHelper(static_cast<MeshGraphic&>(*this))
    {
    }

protected:
    void OnCreate() override { TakeAuthoredProperties(); }
    void OnPopulateMesh(VertexHelper& mesh) override
    {
        // Bounds and position are the same rectangle, so the quad shows the gradient in full.
        AddAppearanceQuad(mesh, DrawingRect(), DrawingRect(), UvRect());
    }
};

}
