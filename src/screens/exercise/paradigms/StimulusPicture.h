#pragma once

#include "ui/framework/templates/LayoutData.h"

namespace Quorvane::Veltaro {

/// A picture of a paradigm screen, with the ring that can be drawn on it. Its object is exactly as large as what it
/// shows, and points on it run from 0 to 1 from its lower left corner.
class StimulusPicture {
public:
    StimulusPicture(const LayoutData& layout, const QString& imageKey, const QString& circleKey = {});

    const ContentDataPtr& Image() const { return _image; }
    /// Null for a picture without a ring.
    const ContentDataPtr& Circle() const { return _circle; }

    /// Without the ring.
    void Show(const TexturePtr& texture) const;
    /// The ring stays as it is.
    void SetTexture(const TexturePtr& texture) const;
    void ShowCircle(Vector2 relativePoint) const;

    /// In pixels. These two need the picture on screen.
    Vector2 SizeOnScreen() const;
    Vector2 RelativePoint(Vector2 screenPoint) const;

private:
    ContentDataPtr _image;
    ContentDataPtr _circle;
};

}
