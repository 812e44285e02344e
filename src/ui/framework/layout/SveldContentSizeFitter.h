/*
 * Fits its object to a measured source under settings that depend on the screen. Enabling, a
 * resolution change and a template write to an active component lead to Apply(), while reports
 * about a child go to FitWithoutAnimation(). The switches sit in _settings, and the bounds and the
 * padding are configured beside them, each with its own entries.
 */
#pragma once

#include "host/layout/ContentSizeFitter.h"
#include "ui/framework/resolution/ILayoutChildDependency.h"
#include "ui/framework/sizing/ConfiguredSize.h"
#include "ui/framework/states/RectTransformData.h"

namespace Quorvane::SveldUi {

/// A content size fitter with padding and bounds that follow the screen. It can measure another object than its
/// own, and glide to a new size.
class SveldContentSizeFitter : public ContentSizeFitter, public IResolutionDependency, public ILayoutChildDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_PROPERTY(Quorvane::ContentSizeFitter::FitMode, horizontalFit, _settings.Fallback.HorizontalFit)
    SVELD_PROPERTY(Quorvane::ContentSizeFitter::FitMode, verticalFit, _settings.Fallback.VerticalFit)
    SVELD_PROPERTY(bool, isAnimated, _settings.Fallback.IsAnimated)
    SVELD_PROPERTY(float, animationTime, _settings.Fallback.AnimationTime)
    SVELD_CONFIGURED(minWidth, _minWidth, _settings.Fallback.HasMinWidth = true)
    SVELD_CONFIGURED(minHeight, _minHeight, _settings.Fallback.HasMinHeight = true)
    SVELD_CONFIGURED(maxWidth, _maxWidth, _settings.Fallback.HasMaxWidth = true)
    SVELD_CONFIGURED(maxHeight, _maxHeight, _settings.Fallback.HasMaxHeight = true)
    SVELD_CONFIGURED(padding, _padding)
    SVELD_CONFIGURED(configs, _settings)
    Q_PROPERTY(Quorvane::SceneObject* source READ Source WRITE SetSource)

public:
    // A template that sets `minWidth` also turns on HasMinWidth in the fallback, and the other
    // three bounds work the same way. Entries of `configs` start as copies of the fallback, so
    // they begin with these switches as well.
    struct Settings : IScreenConfigConnection {
        FitMode HorizontalFit{};
        FitMode VerticalFit{};
        bool IsAnimated = false;
        float AnimationTime = 0.2f;
        bool HasMinWidth = false;
        bool HasMinHeight = false;
        bool HasMaxWidth = false;
        bool HasMaxHeight = false;

        void Read(TemplateMap& map);
    };

    /// The object that is measured. Another one than the own needs a SizeChangeTracker to report its changes.
    SceneObject* Source() const { return _source ? _source.Get() : Object(); }
    void SetSource(SceneObject* source);

    // Do not keep this reference once `configs` is set anew: the next Current() clears the entries
    // and builds them again.
    Settings& CurrentSettings() { return _settings.Current(); }
    FloatSizeModifier& MinWidthSizer() { return _minWidth.Current(); }
    FloatSizeModifier& MinHeightSizer() { return _minHeight.Current(); }
    FloatSizeModifier& MaxWidthSizer() { return _maxWidth.Current(); }
    FloatSizeModifier& MaxHeightSizer() { return _maxHeight.Current(); }
    Vector2SizeModifier& PaddingSizer() { return _padding.Current(); }

    void Apply();
    void OnResolutionChanged() override { Apply(); }
    void SetLayout(int axis) override;

    // The three reports ignore which child they are about, as each leads to the same full fit.
    void ChildSizeChanged(SceneObject*) override { FitWithoutAnimation(); }
    void ChildAddedOrEnabled(SceneObject*) override { FitWithoutAnimation(); }
    void ChildRemovedOrDisabled(SceneObject*) override { FitWithoutAnimation(); }

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override;

private:
    float FittedSize(int axis) override;
    float ClampSize(int axis, float size);
    void FitWithoutAnimation();
    Routine Animate(RectTransformData start, RectTransformData end);

    ConfiguredSettings<Settings> _settings;
    ConfiguredFloat _minWidth{0, 0, 4000};
    ConfiguredFloat _minHeight{0, 0, 4000};
    ConfiguredFloat _maxWidth{1000, 0, 4000};
    ConfiguredFloat _maxHeight{1000, 0, 4000};
    ConfiguredVector2 _padding{{}, {-5000, -5000}, {5000, 5000}};
    // Where this is empty, Source() falls back to the component's own object.
    Ref<SceneObject> _source;
    bool _isAnimating = false;
    bool _skipsAnimation = false;
};

}
