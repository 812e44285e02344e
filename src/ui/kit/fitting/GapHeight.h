#pragma once

#include "ui/framework/layout/SveldLayoutElement.h"

namespace Quorvane::Veltaro {

/// The height of an empty content, which code sets through "Height". Where the window is wider than high, a gap keeps
/// at most `landscapeMost`: height is scarce there, and a page's big gaps would push its text under its buttons.
class GapHeight : public Component, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float landscapeMost MEMBER _landscapeMost)

public:
    /// In units of the screen configuration, as every authored size.
    Q_INVOKABLE void SetHeight(float height);
    void OnResolutionChanged() override { Apply(); }

protected:
    void OnEnable() override { Apply(); }

private:
    void Apply();

    std::optional<float> _height;
    float _landscapeMost = 60;
};

}
