/*
 * Builds the details page of a past task from top to bottom: description, result, self-evaluation
 * and answers. Sections without data are left out together with their headings, so the constructor
 * checks what is there before it adds anything. The wording comes from terms derived from the
 * category and the ratings, while questions and answers arrive as finished text.
 */
#include "screens/home/history/TaskDetailsLayout.h"

#include "app/localization/Loca.h"
#include "exercise/run/questions/Rating5.h"
#include "host/text/RichTextTags.h"
#include "screens/home/PageTexts.h"
#include "screens/home/history/SessionCategoryExtensions.h"
#include "screens/home/history/StarsRatingBoxContent.h"
#include "screens/home/history/StarsRatingConverter.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;

constexpr float SubTitleAlpha = 0.5f;
constexpr float AnswerAspectRatio = 6.667f;

}

TaskDetailsLayout::TaskDetailsLayout(Api::Enums::Category category, const QString& subTitle,
    const Api::SubjectPerformanceScoreResponse& performance, const Api::SessionSimpleStatistics& statistics)
    : AppInfoLayout(Transition::SlideFromRight())
{
    InitializeHeader(SessionCategoryExtensions::ToLocalizedString(category), {}, [&subTitle](AppInfoLayout& page) {
        PageTexts::AddPlain(page, subTitle)->SetValueOverride(Contents::TextAutoHeight.Value.Alpha, SubTitleAlpha);
    });
    AddSeparator();
    AddDescription(SessionCategoryExtensions::GetDescription(category));
    // None is ruled out here, before AddResult, which would put up its heading regardless. A
    // missing score counts as 0, which can still earn a star in paradigms whose first limit is 0.
    if (const auto paradigm = performance.Paradigm(); paradigm && paradigm != Api::Enums::ScoredParadigm::None)
        AddResult(*paradigm, performance.Score().value_or(0));

    const Answers answers = statistics.QuestionAnswers().value_or(Answers());
    // Tests whether the three answers exist, not what they say: "not distracted" is an answer too.
    // If one is missing, the whole section is dropped.
    if (statistics.SubjectHasBeenDistracted() && statistics.ConcentrationLevel()
        && statistics.PerformanceSelfAssessment()) {
        AddSelfEvaluation(*statistics.SubjectHasBeenDistracted(), *statistics.ConcentrationLevel(),
            *statistics.PerformanceSelfAssessment());
        // Separates the two sections, so it is needed only when answers follow.
        if (!answers.empty())
            AddSeparator();
    }
    if (!answers.empty())
        AddAnswers(answers);
}

// A template, so that localized terms and finished texts can both be handed on to AddSeparator in
// their own type.
ContentDataPtr TaskDetailsLayout::AddAnswerLabel(const auto& text)
{
    ContentDataPtr label = AddSeparator(text);
    label->SetValueOverride(Contents::SeparatorWithText.Value.AspectRatio, AnswerAspectRatio);
    return label;
}

void TaskDetailsLayout::AddDescription(const LocalizedString& description)
{
    // Categories without a description, such as questionnaires, get neither the heading nor the
    // separator.
    if (description.Term().isEmpty())
        return;
    AddSecondaryHeader("about_the_test");
    // The text is the task's introduction, which counts its trials. A past session does not say how many it had.
    Localize(AddContent(Contents::TextAutoHeight), Contents::TextAutoHeight.Value.Text, description,
        {{"%paradigm_step_count%", Loca::Get("task_details_several").ToString()}});
    AddSeparator();
}

void TaskDetailsLayout::AddResult(Api::Enums::ScoredParadigm paradigm, double score)
{
    AddSecondaryHeader("your_result");
    // Lives only until the end of this method. The page keeps the box itself, which is added
    // below.
    const StarsRatingBoxContent rating(*this, false);
    // Without stars the box is still added but stays invisible under its heading.
    if (const auto stars = StarsRatingConverter::GetNumberOfStars(paradigm, score))
        rating.SetRating(*stars);
    AddContent(Contents::CallToActionBox)->AddContent(rating.Box());
    AddSpace();
}

void TaskDetailsLayout::AddSelfEvaluation(
    bool wasDistracted, Api::Enums::Rating concentration, Api::Enums::Rating performance)
{
    using Rating5Extensions::ToRating5;
    AddSecondaryHeader("your_self_evaluation");
    AddSelfAssessmentAnswer("distraction", wasDistracted ? "btn_yes" : "btn_no");
    AddSelfAssessmentAnswer("concentration", Format("btn_concentration_{0}", ToRating5(concentration)));
    AddSelfAssessmentAnswer("performance", Format("btn_performance_{0}", ToRating5(performance)));
    AddSpace();
}

void TaskDetailsLayout::AddSelfAssessmentAnswer(const QString& questionType, const LocalizedString& answer)
{
    // The question's term comes from the type: "distraction" gives "descr_question_distraction".
    AddText("descr_question_" + questionType);
    AddAnswerLabel(answer);
}

void TaskDetailsLayout::AddAnswers(const Answers& answers)
{
    AddSecondaryHeader("your_answers");
    for (const auto& answer : answers) {
        PageTexts::AddRich(*this, answer.QuestionText().value_or(""));
        // An absent answer and an empty one are treated alike, as a skipped question.
        if (const QString text = answer.AnswerText().value_or(""); !text.isEmpty()) {
            // The answer may be the participant's own typing. Escaping shows a typed tag as
            // characters, where it would otherwise act as formatting.
            AddAnswerLabel(RichTextTags::Escape(text));
        } else {
            // Grey sets this note apart from an answer that happens to have the same words.
            AddAnswerLabel(Loca::Get("task_details_question_skipped"))
                ->SetValueOverride(
                    Contents::SeparatorWithText.Value.TextColor, LayoutConstants::Colors::DisabledGreyHex);
        }
    }
    AddSpace();
}

}
