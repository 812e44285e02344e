#pragma once

#include "host/controls/Slider.h"
#include "ui/framework/controls/TransitionList.h"

namespace Quorvane::SveldUi {

/// A slider that shows its states through transitions.
class SveldSlider : public Slider {
    Q_OBJECT
    QML_ELEMENT
    SVELD_SELECTABLE(Slider)
};

}
