#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// Darkens the screen except around one point. It starts fully transparent.
class TutorialOverlayLayout : public LayoutWrapperBase {
public:
    TutorialOverlayLayout();

    const ContentDataPtr& OverlayImage() const { return _overlayImage; }

    /// In pixels from the middle of the screen.
    void SetFocus(Vector2 relativePosition);
    void SetAlpha(float alpha);

private:
    ContentDataPtr _overlayImage;
};

}
