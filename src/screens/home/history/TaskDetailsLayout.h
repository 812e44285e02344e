#pragma once

#include "rest/records/sessions/Sessions.h"
#include "screens/home/menu/AppInfoLayout.h"

namespace Quorvane::Veltaro {

/// One finished task: what it was about, its stars, the participant's own view of it, and their answers.
class TaskDetailsLayout : public AppInfoLayout {
public:
    TaskDetailsLayout(Api::Enums::Category category, const QString& subTitle,
        const Api::SubjectPerformanceScoreResponse& performance, const Api::SessionSimpleStatistics& statistics);

private:
    using Answers = Api::List<Api::SessionSimpleStatisticsQuestionAnswer>;

    void AddDescription(const LocalizedString& description);
    void AddResult(Api::Enums::ScoredParadigm paradigm, double score);
    void AddSelfEvaluation(bool wasDistracted, Api::Enums::Rating concentration, Api::Enums::Rating performance);
    void AddSelfAssessmentAnswer(const QString& questionType, const LocalizedString& answer);
    void AddAnswers(const Answers& answers);
    /// A QString is shown as it is, and a LocalizedString is translated.
    ContentDataPtr AddAnswerLabel(const auto& text);
};

}
