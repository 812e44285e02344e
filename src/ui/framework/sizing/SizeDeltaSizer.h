#pragma once

#include "ui/framework/sizing/ResolutionSizer.h"

namespace Quorvane::SveldUi {

/// Keeps the width or the height of its object's size delta, or both, at a size that follows the screen.
class SizeDeltaSizer : public ResolutionSizer {
    Q_OBJECT
    QML_ELEMENT
    SVELD_PROPERTY_WITH(QVariant, width, _delta.Fallback.OptimizedSize.x, AuthorAxis(0, value))
    SVELD_PROPERTY_WITH(QVariant, height, _delta.Fallback.OptimizedSize.y, AuthorAxis(1, value))
    SVELD_CONFIGURED(configs, _settings)

public:
    struct Settings : IScreenConfigConnection {
        bool ApplyWidth = false;
        bool ApplyHeight = false;

        void Read(TemplateMap& map);
    };

    Settings& CurrentSettings() { return _settings.Current(); }
    Vector2SizeModifier& DeltaSizer() { return _delta.Current(); }

private:
    void ApplySize() override;
    void AuthorAxis(int axis, const QVariant& size);

    ConfiguredSettings<Settings> _settings;
    ConfiguredVector2 _delta{{100, 100}, {}, {1000, 1000}};
};

}
