/*
 * Keeps the mode and ratio in configured settings and hands them to the inherited fitter. The
 * plain aspectMode and aspectRatio properties write to the fallback entry.
 */
#pragma once

#include "host/layout/AspectRatioFitter.h"
#include "ui/framework/resolution/ConfiguredSettings.h"

namespace Quorvane::SveldUi {

/// An aspect ratio fitter whose mode and ratio can differ by screen configuration.
class SveldAspectRatioFitter : public AspectRatioFitter, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_PROPERTY(Quorvane::AspectRatioFitter::AspectMode, aspectMode, _settings.Fallback.AspectMode)
    SVELD_PROPERTY(float, aspectRatio, _settings.Fallback.AspectRatio)
    SVELD_CONFIGURED(configs, _settings)

public:
    struct Settings : IScreenConfigConnection {
        AspectRatioFitter::AspectMode AspectMode{};
        float AspectRatio = 1;

        void Read(TemplateMap& map);
    };

    // The reference is mutable, but a change made through it reaches the fitter only with the next
    // Apply.
    Settings& CurrentSettings() { return _settings.Current(); }

    void Apply();
    void OnResolutionChanged() override { Apply(); }

protected:
    void OnEnable() override;

private:
    ConfiguredSettings<Settings> _settings;
};

}
