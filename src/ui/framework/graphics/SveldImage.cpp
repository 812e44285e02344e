/*
 * Feeds the image's mesh building with screen-dependent border and shape scales, and passes its
 * quads to the shared appearance code.
 */
#include "ui/framework/graphics/SveldImage.h"

namespace Quorvane::SveldUi {

SveldImage::SveldImage()
    : ImageAppearanceProviderHelper(static_cast<MeshGraphic&>(*this))
{
}

ImageMesh::Borders SveldImage::BorderRules()
{
    return {_borderScale.Calculate(this), _keepBorderAspectRatio, FillsCenter()};
}

float SveldImage::ShapeScale()
{
    // Shapes grow by the same rule as the other sizes that templates give.
    static ConfiguredFloat unit{1, 1, 1};
    // The static is shared by all images and needs authoring only once; each call calculates it
    // for the asking image.
    if (!unit.IsAuthored())
        unit.Author(1);
    return _borderScale.IsAuthored() ? _borderScale.Calculate(this).x : unit.Calculate(this);
}

void SveldImage::AddQuad(VertexHelper& mesh, Rect bounds, Rect position, Rect uv) const
{
    AddAppearanceQuad(mesh, bounds, position, uv);
}

}
