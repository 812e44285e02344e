/*
 * Switches one layout between learning a name and choosing between two. Both ways go through
 * ShowStage, which hides the answer options and begins the presentation; in retrieval,
 * ShowAnswerOptions must follow to begin the question. A press on an option then emits
 * OptionSelected with the id stored by the last ShowRetrieval.
 */
#include "screens/exercise/paradigms/FaceNameLayout.h"

#include "host/text/RichTextTags.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::FaceName.Content;

// Escaped, so that characters of a name aren't read as rich text tags. The option buttons take
// their names through the same value as the portrait's.
void SetName(const ContentDataPtr& content, const QString& name)
{
    content->SetValueOverride(Parts.PersonName.Value.Text, RichTextTags::Escape(name));
}

}

// The handlers read _idA and _idB when pressed, not when bound, so one binding serves every trial.
FaceNameLayout::FaceNameLayout()
    : TrialLayout(Globals::Layouts::FaceName, Parts.Instructions)
    , _portrait(*Layout(), Parts.PersonImage)
    , _answerOptionsContainer(Layout()->GetContent(Parts.AnswerOptionsContainer))
    , _optionA(BindButton(Parts.OptionA, [this] { OptionSelected(_idA); }))
    , _optionB(BindButton(Parts.OptionB, [this] { OptionSelected(_idB); }))
{
}

void FaceNameLayout::ShowLearning(const FaceNameStep& step)
{
    SetName(Layout()->GetContent(Parts.PersonName), step.Stimulus()->Name);
    ShowStage(LEARNING_STAGE, "face_name_learning_header", step.Stimulus()->Portrait->Texture());
}

void FaceNameLayout::ShowRetrieval(
    const TexturePtr& portrait, const QString& nameA, const QString& nameB, int idA, int idB)
{
    _idA = idA;
    _idB = idB;
    SetName(_optionA, nameA);
    SetName(_optionB, nameB);
    ShowStage(RETRIEVAL_STAGE, "face_name_retrieval_header", portrait);
}

void FaceNameLayout::ShowAnswerOptions()
{
    _answerOptionsContainer->SetVisible(true);
    BeginQuestion();
}

void FaceNameLayout::ShowStage(const char* stage, const QString& instructionsKey, const TexturePtr& portrait)
{
    Layout()->GetContent(Parts.ControlsParent)->SetValueOverride(Parts.ControlsParent.Value.Stage, stage);
    SetText(Layout()->GetContent(Parts.Instructions), instructionsKey);
    // Hides what the previous trial may have left open.
    _answerOptionsContainer->SetVisible(false);
    _portrait.Show(portrait);
    BeginPresentation();
}

}
