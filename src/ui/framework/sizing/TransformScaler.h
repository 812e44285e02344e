#pragma once

#include "ui/framework/sizing/ResolutionSizer.h"

namespace Quorvane::SveldUi {

/// Keeps its object's scale at a value that follows the screen.
class TransformScaler : public ResolutionSizer {
    Q_OBJECT
    QML_ELEMENT
    SVELD_CONFIGURED(scale, _scale)

public:
    Vector3SizeModifier& ScaleSizer() { return _scale.Current(); }

private:
    void ApplySize() override { Object()->SetLocalScale(_scale.Calculate(this)); }

    ConfiguredVector3 _scale{{1, 1, 1}, {}, {4, 4, 4}};
};

}
