#pragma once

#include "host/controls/Slider.h"
#include "host/text/TextGraphic.h"

namespace Quorvane::Veltaro {

/// Writes the value and the ends of the slider on its object into three texts, as the current language writes numbers.
class SliderLabels : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::TextGraphic* value MEMBER _value REQUIRED)
    Q_PROPERTY(Quorvane::TextGraphic* min MEMBER _min REQUIRED)
    Q_PROPERTY(Quorvane::TextGraphic* max MEMBER _max REQUIRED)

protected:
    void OnCreate() override;

private:
    void Show(const Slider* slider);

    TextGraphic* _value = nullptr;
    TextGraphic* _min = nullptr;
    TextGraphic* _max = nullptr;
};

}
