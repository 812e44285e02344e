#include "screens/exercise/questions/forms/SliderForm.h"

#include "app/localization/Loca.h"
#include "foundation/values/MathUtil.h"
#include "host/controls/Slider.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

namespace {

constexpr auto& Values = Globals::Contents::Slider.Value;

/// For a question without a step: a finger sets no more than three digits, and nobody should have to read seven.
float RoundToVisibleDigits(float value, float min, float max)
{
    if (value <= min || value >= max)
        return value;
    const double grain = std::pow(10.0, std::floor(std::log10(static_cast<double>(max) - min)) - 2);
    return std::clamp(static_cast<float>(std::round(value / grain) * grain), min, max);
}

}

SliderForm::SliderForm(QuestionLayout& screen, const NumberScale& scale, Submit submit)
    : ConfirmedForm(screen, std::move(submit))
    , _scale(scale)
    , _slider(Add(Globals::Contents::Slider))
{
    _slider->SetValueOverride(Values.Min, *scale.min);
    _slider->SetValueOverride(Values.Max, *scale.max);
    _slider->SetValueOverride(Values.CurrentValue, *scale.min);
    _slider->SetValueOverride(Values.WholeNumbers, scale.HasOnlyWholeNumbers() && MathUtil::IsOne(*scale.step));
    WhenShown<Slider>(_slider,
        [this](Slider& slider) { slider.OnValueChanged().Connect(this, std::bind_front(&SliderForm::MoveTo, this)); });
    // Where it starts is nobody's answer, so one is taken only once the slider is touched. A touch on the value that
    // it shows changes nothing, and still chooses that value.
    _slider->AddCustomEvent(
        this,
        [this] {
            if (const auto* slider = _slider->FindComponent<Slider>())
                MoveTo(slider->Value());
        },
        EventTriggerType::PointerDown);
    AddConfirmButton();
}

void SliderForm::MoveTo(float value)
{
    const float snapped =
        _scale.step ? _scale.ClampToStepInRange(value) : RoundToVisibleDigits(value, *_scale.min, *_scale.max);
    SetAnswer(snapped);
    _slider->SetValueOverride(Values.CurrentValue, snapped);
}

LocalizedString SliderForm::Missing() const
{
    return Loca::Get("answer_missing_slider");
}

}
