#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/resolution/ConfiguredSettings.h"
#include "ui/framework/resolution/ScreenInfo.h"

namespace Quorvane::SveldUi {

/// Makes the sizes of its object and all descendants scale against another screen than the real one, such as
/// the object's own rectangle. In a template each property is a number, "Inherit" or "ActualScreenProperty".
class OverrideScreenProperties : public Component, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(optimizedWidth, _settings.Fallback.OptimizedWidthOverride)
    SVELD_CONFIGURED(optimizedHeight, _settings.Fallback.OptimizedHeightOverride)
    SVELD_CONFIGURED(optimizedDpi, _settings.Fallback.OptimizedDpiOverride)
    SVELD_CONFIGURED(configs, _settings)

public:
    enum class ScreenProperty { Width, Height, Dpi };
    VELTARO_NESTED_ENUM(OverrideMode, Override, Inherit, ActualScreenProperty)

    struct OverrideProperty {
        OverrideMode Mode = OverrideMode::ActualScreenProperty;
        float Value = 0;

        void Author(const QVariant& value);
        QVariant Authored() const { return Mode == OverrideMode::Override ? QVariant(Value) : EnumName(Mode); }
    };

    struct Settings : IScreenConfigConnection {
        OverrideProperty OptimizedWidthOverride;
        OverrideProperty OptimizedHeightOverride;
        OverrideProperty OptimizedDpiOverride;

        const OverrideProperty& operator[](ScreenProperty property) const;
        void Read(TemplateMap& map);
    };

    OverrideScreenProperties() { ++_count; }
    ~OverrideScreenProperties() override { --_count; }

    /// The one on `object` or its nearest ancestor, if any.
    static OverrideScreenProperties* Around(const SceneObject* object);

    Settings& CurrentSettings() { return _settings.Current(); }
    const ScreenInfo& OptimizedOverride() const { return _optimizedOverride; }
    const ScreenInfo& CurrentSize() const { return _currentOverride; }

    /// Takes effect in the next frame, when the rectangle has settled.
    void OnResolutionChanged() override;

protected:
    void OnEnable() override { OnResolutionChanged(); }
    void OnRectChanged() override { OnResolutionChanged(); }
    void OnParentChanged() override { OnResolutionChanged(); }

private:
    Routine RecalculateNextFrame();
    /// The nearest one, from this outwards, that overrides the property; null where the screen's own holds.
    OverrideScreenProperties* Overrider(ScreenProperty property);
    float OptimizedValue(ScreenProperty property, float ofReferenceScreen);
    float CurrentValue(ScreenProperty property);

    /// While none exists, no size needs to search its ancestors for one.
    static inline int _count = 0;

    ConfiguredSettings<Settings> _settings;
    ScreenInfo _optimizedOverride;
    ScreenInfo _currentOverride;
};

}
