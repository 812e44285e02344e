/*
 * Declares a layout element whose on/off switches and flexible sizes live in one settings struct,
 * while minimum and preferred sizes are configured separately. A template write changes the
 * fallback or the authored entries and, on an active component, runs Apply() again through
 * OnResolutionChanged().
 */
#pragma once

#include "host/layout/LayoutElement.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// A layout element whose sizes follow the screen.
class SveldLayoutElement : public LayoutElement, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(minWidth, _minWidth, _settings.Fallback.MinWidthEnabled = true)
    SVELD_CONFIGURED(minHeight, _minHeight, _settings.Fallback.MinHeightEnabled = true)
    SVELD_CONFIGURED(preferredWidth, _preferredWidth, _settings.Fallback.PreferredWidthEnabled = true)
    SVELD_CONFIGURED(preferredHeight, _preferredHeight, _settings.Fallback.PreferredHeightEnabled = true)
    SVELD_PROPERTY(
        float, flexibleWidth, _settings.Fallback.FlexibleWidth, _settings.Fallback.FlexibleWidthEnabled = true)
    SVELD_PROPERTY(
        float, flexibleHeight, _settings.Fallback.FlexibleHeight, _settings.Fallback.FlexibleHeightEnabled = true)
    SVELD_PROPERTY(bool, ignoreLayout, _settings.Fallback.IgnoreLayout)
    SVELD_CONFIGURED(configs, _settings)

public:
    // Setting `minWidth`, `preferredHeight` or another size in a template also turns on its switch
    // in the fallback. Entries copy the fallback before they read their own values, so they start
    // with the same switches.
    struct Settings : IScreenConfigConnection {
        bool IgnoreLayout = false;
        bool MinWidthEnabled = false;
        bool MinHeightEnabled = false;
        bool PreferredWidthEnabled = false;
        bool PreferredHeightEnabled = false;
        bool FlexibleWidthEnabled = false;
        bool FlexibleHeightEnabled = false;
        // Has no effect until FlexibleWidthEnabled is set.
        float FlexibleWidth = 1;
        float FlexibleHeight = 1;

        void Read(TemplateMap& map);
    };

    // Changes made through this reference reach the layout only with the next Apply(). The
    // reference must not outlive a new `configs` value, as the entries are then rebuilt.
    Settings& CurrentSettings() { return _settings.Current(); }
    FloatSizeModifier& MinWidthSizer() { return _minWidth.Current(); }
    FloatSizeModifier& MinHeightSizer() { return _minHeight.Current(); }
    FloatSizeModifier& PreferredWidthSizer() { return _preferredWidth.Current(); }
    FloatSizeModifier& PreferredHeightSizer() { return _preferredHeight.Current(); }

    void Apply();
    void OnResolutionChanged() override { Apply(); }

protected:
    void OnEnable() override;

private:
    ConfiguredSettings<Settings> _settings;
    ConfiguredFloat _minWidth{0, 0, 5000};
    ConfiguredFloat _minHeight{0, 0, 5000};
    ConfiguredFloat _preferredWidth{100, 0, 5000};
    ConfiguredFloat _preferredHeight{100, 0, 5000};
};

}
