/*
 * Puts a texture and an optional ring on a picture, and converts screen points to the relative
 * points that the ring is placed by.
 */
#include "screens/exercise/paradigms/StimulusPicture.h"

#include "foundation/extensions/TransformExtensions.h"

namespace Quorvane::Veltaro {
namespace {

Rect ScreenRectOf(const ContentData& image)
{
    return ToScreenRect(image.Object(), true);
}

}

StimulusPicture::StimulusPicture(const LayoutData& layout, const QString& imageKey, const QString& circleKey)
    : _image(layout.GetContent(imageKey))
    , _circle(circleKey.isEmpty() ? nullptr : layout.GetContent(circleKey))
{
}

void StimulusPicture::Show(const TexturePtr& texture) const
{
    SetTexture(texture);
    if (_circle)
        _circle->SetVisible(false);
}

void StimulusPicture::SetTexture(const TexturePtr& texture) const
{
    // The cast keeps the fraction: 400 by 300 gives 1.33. A null texture leaves the previous
    // ratio.
    _image->SetValueOverride("Texture", texture);
    if (texture)
        _image->SetValueOverride("AspectRatio", static_cast<float>(texture->Width()) / texture->Height());
}

// Only for a picture that was built with a ring.
void StimulusPicture::ShowCircle(Vector2 relativePoint) const
{
    _circle->SetValueOverride("AnchorsX", relativePoint.x);
    _circle->SetValueOverride("AnchorsY", relativePoint.y);
    _circle->SetVisible(true);
}

Vector2 StimulusPicture::SizeOnScreen() const
{
    return ScreenRectOf(*_image).size;
}

// With the picture at (100, 200) and 400 by 300 large, the point (300, 275) becomes (0.5, 0.25).
// Points outside are not clamped.
Vector2 StimulusPicture::RelativePoint(Vector2 screenPoint) const
{
    const Rect rect = ScreenRectOf(*_image);
    const Vector2 offset = screenPoint - rect.position;
    return {offset.x / rect.size.x, offset.y / rect.size.y};
}

}
