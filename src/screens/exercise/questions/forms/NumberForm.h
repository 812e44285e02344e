#pragma once

#include "host/frames/Routine.h"
#include "screens/exercise/questions/NumberScale.h"
#include "screens/exercise/questions/forms/AnswerForm.h"

namespace Quorvane::Veltaro {

/// A field for a number. What is typed moves to the nearest step when the editing ends, and is no answer until then.
/// A number outside the bounds is told what they are once the editing ends.
class NumberForm : public ConfirmedForm<float> {
public:
    NumberForm(QuestionLayout& screen, Api::NumberQuestion question, const QString& placeholder, Submit submit);

private:
    void SetUp(InputField& field);
    Routine SnapAfterRelease(InputField* field) const;
    void Snap(InputField& field) const;
    /// Absent for a text that is no number.
    std::optional<float> Snapped(const QString& text) const;
    bool IsOutOfRange(const QString& text) const;
    LocalizedString Missing() const override;

    Api::NumberQuestion _question;
    NumberScale _scale;
    /// Says why a number cannot be sent. Null for a question without bounds.
    ContentDataPtr _rangeHint;
    QString _typed;
};

}
