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
        if (question)
            ExerciseDefinition::CreateDummy({std::make_shared<DateTimeQuestionStep>(*question)})->ShowNextStep(this);
    };
    Api::Swagger::QuestionsApi().ApiV1QuestionsDateTimeByQuestionIdGetAsync(questionId, false, Bind(this, show));
}

}
