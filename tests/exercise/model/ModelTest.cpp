/*
 * Logs the client in to a study server that the fixture owns and turns callback-driven loading
 * into plain return values. Load and Download start the work, then move the test clock in small
 * steps until a callback has set a local optional. Outline condenses the loaded steps into a
 * string that tests can compare.
 */
#include "exercise/model/ModelTest.h"

#include "exercise/model/steps/CustomStep.h"
#include "exercise/model/steps/EvaluationSteps.h"
#include "exercise/model/steps/InformationStep.h"
#include "exercise/model/steps/QuestionSteps.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"
#include "rest/client/http/NetworkTransport.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"

namespace Quorvane::Veltaro {

namespace {

// The casts are tried in order and the first match decides. A step that matches none becomes 'P',
// so a new step type without a cast here would read as a pause.
char LetterOf(const IStep* step)
{
    if (const auto* trial = dynamic_cast<const IParadigmStep*>(step))
        return trial->IsTraining() ? 't' : 'T';
    if (dynamic_cast<const InformationStep*>(step))
        return 'I';
    if (dynamic_cast<const IQuestionStep*>(step))
        return 'Q';
    if (dynamic_cast<const CustomStep*>(step))
        return 'R';
    if (dynamic_cast<const SelfEvaluationStep*>(step))
        return 'S';
    return dynamic_cast<const ProblemEvaluationStep*>(step) ? 'E' : 'P';
}

}

ModelTest::ModelTest()
{
    Api::NetworkTransport::Instance()->TrustAuthority(server.CertificatePem());
    Api::Swagger::Initialize(Api::ApiEnvironment::Testing, 30000);
    Api::Configuration::Default()->SetBasePath(server.Url());
    Api::Configuration::Default()->AddDefaultHeader("Authorization", "Bearer " + server.LogIn("demo").token);
    ParadigmTrainingFactory::TrainingImageBaseUrl = server.Url();

    Settings::User().SetStudyId(7);
    Settings::User().SetUserId(42);
    Settings::NonPersistent().SetLoginName("demo");
    ExerciseHost::Instance().SetAnswerQueue(this, this);
    ExerciseHost::Instance().CloseAppPopupRequested.Connect(this, [this] { ++closeAppRequests; });
}

ModelTest::~ModelTest()
{
    // The body runs before the members are destroyed, so the server still exists during the
    // shutdown.
    Api::Swagger::Shutdown();
}

Api::AssignmentStepsResponse ModelTest::Assignment(int id)
{
    return Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGet(id).value();
}

ExercisePtr ModelTest::Load(const Api::AssignmentStepsResponse& assignment, LoadRetriesPtr retries)
{
    std::optional<bool> hasLoaded;
    // Compared with, not reset, so that a request counted earlier in the test does not end this
    // wait.
    const int requestsBefore = closeAppRequests;
    ExerciseDefinition::SetExercise(
        assignment, [&] { hasLoaded = true; }, [&](const Api::ReplyOutcome&) { hasLoaded = false; }, retries);
    // Time passes, so that what meets a passing fault is asked for again.
    EXPECT_TRUE(Await([&] {
        clock->Advance(1.0 / 32);
        return hasLoaded.has_value() || closeAppRequests > requestsBefore;
    }));
    // An empty optional is not equal to true, so a wait that a close request ended also expects no
    // current exercise.
    EXPECT_EQ(hasLoaded == true, ExerciseDefinition::Current() != nullptr);
    return ExerciseDefinition::Current();
}

bool ModelTest::Download(const ExercisePtr& exercise, LoadRetriesPtr retries)
{
    std::optional<bool> hasCompleted;
    exercise->Loader().DownloadImages([&] { hasCompleted = true; }, [&] { hasCompleted = false; }, true, retries);
    EXPECT_TRUE(Await(
        [&] {
            clock->Advance(1.0 / 32);
            return hasCompleted.has_value();
        },
        200));
    return hasCompleted == true;
}

void ModelTest::Serve(const QString& pattern, const QByteArray& body)
{
    // Earlier faults go first, so a second call replaces the first instead of adding to it. This
    // also drops faults that a test injected itself.
    server.Https().ClearFaults();
    server.Https().Inject(Server::Fault::Fail(200, body).On(pattern));
}

QString ModelTest::Outline(const ExercisePtr& exercise)
{
    if (!exercise)
        return "not loaded";
    QString outline;
    for (const StepPtr& step : exercise->Steps())
        outline += LetterOf(step.get());
    return outline;
}

}
