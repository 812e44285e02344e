#pragma once

#include "host/fields/RichTextInputField.h"
#include "ui/framework/controls/TransitionList.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// An input field that shows its states through transitions. With a point size, it sizes all its texts alike.
class SveldRichTextInputField : public RichTextInputField, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    SVELD_SELECTABLE(RichTextInputField)
    SVELD_CONFIGURED(pointSize, _pointSize, _overridePointSize = true)

public:
    FloatSizeModifier& PointSizeScaler() { return _pointSize.Current(); }
    bool OverridePointSizeSettings() const { return _overridePointSize; }
    void SetOverridePointSizeSettings(bool overrides) { _overridePointSize = overrides; }

    void CalculateSize();
    void OnResolutionChanged() override { CalculateSize(); }

protected:
    void OnEnable() override;
    void OnRectChanged() override;

private:
    void ResizeText(Graphic* graphic);

    ConfiguredFloat _pointSize{36, 10, 500};
    bool _overridePointSize = false;
};

}
