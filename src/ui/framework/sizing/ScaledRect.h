#pragma once

#include "host/layout/TextAnchor.h"
#include "host/scene/SceneObject.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// Places an object that lies in no layout group, by sizes that follow the screen. It writes only when it is enabled
/// and when the screen changes, and only what the template gave, so animations and fitters can work beside it.
class ScaledRect : public Component, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_PROPERTY_WITH(Quorvane::TextAnchors::TextAnchor, anchor, _anchor.value_or(TextAnchor{}), _anchor = value)
    SVELD_CONFIGURED(width, _size[0])
    SVELD_CONFIGURED(height, _size[1])
    SVELD_CONFIGURED(margins, _margins)
    SVELD_CONFIGURED(offset, _offset)

public:
    void OnResolutionChanged() override;

protected:
    void OnEnable() override { OnResolutionChanged(); }

private:
    std::optional<TextAnchor> _anchor;
    std::array<ConfiguredFloat, 2> _size{ConfiguredFloat(0, 0, 0), ConfiguredFloat(0, 0, 0)};
    ConfiguredMargin _margins{{}, {}, {}};
    ConfiguredVector2 _offset{{}, {}, {}};
};

}
