/*
 * Applies its object lists when it is enabled and again whenever the resolution changes. Both go
 * through Apply, which reads the settings that fit at that moment. An object that the new settings
 * name in neither list keeps the state it had.
 */
#pragma once

#include "ui/framework/layout/ObjectList.h"
#include "ui/framework/resolution/ConfiguredSettings.h"

namespace Quorvane::SveldUi {

/// Switches objects on and off by screen configuration.
class GameObjectActivator : public Component, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(activeObjects, _settings.Fallback.ActiveObjects)
    SVELD_CONFIGURED(inactiveObjects, _settings.Fallback.InactiveObjects)
    SVELD_CONFIGURED(configs, _settings)

public:
    struct Settings : IScreenConfigConnection {
        ObjectList ActiveObjects;
        ObjectList InactiveObjects;

        void Read(TemplateMap& map);
    };

    Settings& CurrentSettings() { return _settings.Current(); }

    void Apply();
    void OnResolutionChanged() override { Apply(); }

protected:
    void OnEnable() override { Apply(); }

private:
    ConfiguredSettings<Settings> _settings;
};

}
