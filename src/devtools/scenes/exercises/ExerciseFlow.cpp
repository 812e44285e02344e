#include "devtools/scenes/exercises/ExerciseFlow.h"

#include "devtools/scenes/exercises/SceneLogin.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/questions/QuestionsApi.h"
#include "screens/exercise/questions/QuestionLayout.h"

namespace Quorvane::Veltaro {

void ExerciseFlow::OnEnable()
{
    constexpr int questionId = 2;
    if (!SceneLogin::AsAdministrator())
        return;
    const auto show = [](const std::optional<Api::DateTimeQuestion>& question) {
        if (question)
            ShowScreen<QuestionLayout>()->SetDateTimeQuestion(*question);
    };
    Api::Swagger::QuestionsApi().ApiV1QuestionsDateTimeByQuestionIdGetAsync(questionId, false, Bind(this, show));
}

}
