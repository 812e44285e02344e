/*
 * Refills three texts once at creation and again on each change of the slider's value or range; an
 * object without a Slider connects nothing and leaves the texts alone.
 */
#include "ui/kit/widgets/SliderLabels.h"

#include "app/localization/Loca.h"

namespace Quorvane::Veltaro {

void SliderLabels::OnCreate()
{
    const Slider* slider = Object()->GetComponent<Slider>();
    if (!slider)
        return;
    const auto show = [this, slider] { Show(slider); };
    connect(slider, &Slider::valueChanged, this, show);
    connect(slider, &Slider::rangeChanged, this, show);
    show();
}

void SliderLabels::Show(const Slider* slider)
{
    const Culture culture = Loca::Culture();
    _value->SetText(culture.Format(slider->Value()));
    _min->SetText(culture.Format(slider->MinValue()));
    _max->SetText(culture.Format(slider->MaxValue()));
}

}
