#pragma once

#include "screens/exercise/questions/NumberScale.h"
#include "screens/exercise/questions/forms/AnswerForm.h"

namespace Quorvane::Veltaro {

/// A slider that starts at the minimum and moves from step to step, and gives an answer once the participant has
/// touched it. Its scale has both bounds.
class SliderForm : public ConfirmedForm<float> {
public:
    SliderForm(QuestionLayout& screen, const NumberScale& scale, Submit submit);

private:
    void MoveTo(float value);
    LocalizedString Missing() const override;

    NumberScale _scale;
    ContentDataPtr _slider;
};

}
