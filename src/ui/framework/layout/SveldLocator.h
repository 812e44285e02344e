#pragma once

#include "host/scene/SceneObject.h"
#include "ui/framework/resolution/ConfiguredSettings.h"
#include "ui/framework/states/RectTransformData.h"

namespace Quorvane::SveldUi {

/// Places its object by screen configuration: `configs: ({ Landscape: { anchorMax: "0.5,1" } })`.
/// The fallback is where the object lies when the locator is first used.
class SveldLocator : public Component, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(configs, _transforms)

public:
    RectTransformData& CurrentTransformData()
    {
        if (!std::exchange(_hasFallback, true))
            _transforms.Fallback.PullFromTransform(*Object());
        return _transforms.Current();
    }

    void OnResolutionChanged() override { CurrentTransformData().PushToTransform(*Object()); }

protected:
    void OnEnable() override { OnResolutionChanged(); }

private:
    ConfiguredSettings<RectTransformData> _transforms;
    bool _hasFallback = false;
};

}
