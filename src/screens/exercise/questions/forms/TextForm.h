#pragma once

#include "rest/records/questions/Questions.h"
#include "screens/exercise/questions/forms/AnswerForm.h"

namespace Quorvane::Veltaro {

/// A field for a free text, a name, an e-mail address or a phone number.
class TextForm : public ConfirmedForm<QString> {
public:
    TextForm(
        QuestionLayout& screen, Api::TextQuestion question, const Api::TextQuestionSettings& settings, Submit submit);

private:
    void SetUp(InputField& field);
    LocalizedString Missing() const override;

    Api::TextQuestion _question;
    Api::Enums::TextFormat _format;
    QString _typed;
};

}
