#pragma once

#include "host/graphics/Image.h"
#include "ui/framework/graphics/ImageAppearanceProviderHelper.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// An Image whose borders and rounded shapes follow the screen, with a gradient and a choice of materials.
///
///     SveldImage { radius: 30; color: "#F5F5F5" }
///     SveldImage { icon: "back"; color: "#545CC4" }
class SveldImage : public Image, public ImageAppearanceProviderHelper, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_APPEARANCE_PROPERTIES
    Q_PROPERTY(bool keepBorderAspectRatio READ KeepBorderAspectRatio WRITE SetKeepBorderAspectRatio)
    SVELD_CONFIGURED(borderScale, _borderScale)

public:
    SveldImage();

    bool KeepBorderAspectRatio() const { return _keepBorderAspectRatio; }
    void SetKeepBorderAspectRatio(bool keep) { ChangeLook(_keepBorderAspectRatio, keep); }
    Vector2SizeModifier& SpriteBorderScale() { return _borderScale.Current(); }

    void OnResolutionChanged() override { SetVerticesDirty(); }

protected:
    void OnCreate() override { TakeAuthoredProperties(); }
    ImageMesh::Borders BorderRules() override;
    float ShapeScale() override;
    void AddQuad(VertexHelper& mesh, Rect bounds, Rect position, Rect uv) const override;

private:
    ConfiguredVector2 _borderScale{{1, 1}, {0, 0}, {3, 3}};
    bool _keepBorderAspectRatio = false;
};

}
