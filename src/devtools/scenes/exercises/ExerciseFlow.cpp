#include "devtools/scenes/exercises/ExerciseFlow.h"

#include "devtools/scenes/exercises/SceneLogin.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/questions/QuestionsApi.h"

namespace Quorvane::Veltaro {

void ExerciseFlow::OnEnable()
{
    constexpr int questionId = 2;
    if (!SceneLogin::AsAdministrator())
        return;
    // As an exercise of one step, so that the question screen is run as in an assignment, and its end leads back.
    const auto show = [this](const std::optional<Api::DateTimeQuestion>& question) {
        if (!question)
            return SceneLogin::FailAndLeadBack("Question not loaded", "The backend sent no question.");
        ExerciseDefinition::CreateDummy({std::make_shared<DateTimeQuestionStep>(*question)})->ShowNextStep(this);
    };
    // Without its question the scene has nothing to show, so it leads back rather than leave an empty screen.
    const auto failed = [](const std::optional<Api::ApiErrorResponse>&) {
        SceneLogin::FailAndLeadBack("Question not loaded", "The date question could not be loaded.");
    };
    Api::Swagger::QuestionsApi().ApiV1QuestionsDateTimeByQuestionIdGetAsync(
        questionId, false, Bind(this, show), Bind(this, failed));
}

}
