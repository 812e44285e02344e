/*
 * Loads the demo assignments from a server and checks the steps, the drawn choices, the pauses and
 * the cached pictures that come of them. The usual path is Load, then PrepareForStart or
 * PrepareForResume, then Download, which fetches the pictures of the remaining steps. Trials are
 * turned into short texts so that a whole exercise can be compared in one line. Faults are
 * injected by route to tell a passing one, which is asked for again when the load is given
 * LoadRetries, from a refusal, which ends the load.
 */
#include "exercise/model/ModelTest.h"
#include "exercise/model/steps/InformationStep.h"
#include "exercise/model/steps/ShortPauseStep.h"
#include "host/files/Files.h"
#include "host/localization/Localization.h"
#include "host/values/Random.h"

namespace Quorvane::Veltaro {

namespace {

using Api::Enums::Paradigm;
using Server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

QString Marked(int id, bool isSame)
{
    return ToText(id) + (isSame ? '=' : '~');
}

// One entry for each level, in order and without a gap: stimulus 2 unchanged and then stimulus 1
// changed give "2=1~".
QString LevelsOf(const auto& step)
{
    QString levels;
    for (int level = 0; level < step.LevelCount(); ++level)
        levels += Marked(step.Stimuli()[level]->Id, step.IsSameImage(level));
    return levels;
}

/// The ids of a trial's stimuli: '=' for unchanged or seen before, '~' for changed or new.
QString ChoiceOf(const IParadigmStep* trial)
{
    if (const auto* step = dynamic_cast<const VisionTestStep*>(trial))
        return Marked(step->Stimulus()->Id, step->IsSameImage());
    if (const auto* step = dynamic_cast<const FadeLearningStep*>(trial))
        return ToText(step->Stimulus()->Id);
    if (const auto* step = dynamic_cast<const FadeRetrievalStep*>(trial))
        return Marked(step->Stimulus()->Id, step->WasShownBefore());
    if (const auto* step = dynamic_cast<const PatternSeparationLearningStep*>(trial))
        return LevelsOf(*step);
    if (const auto* step = dynamic_cast<const RepeatedLearningStep*>(trial))
        return LevelsOf(*step);
    // Only the last letter of the asked object is kept, so stimulus 2 with object B reads "2B".
    if (const auto* step = dynamic_cast<const PatternCompletionStep*>(trial))
        return ToText(step->Stimulus()->Id) + ToText(step->AskedObject()).back();
    // A face being learnt shows its id alone, such as "6". One being recalled adds the id of the
    // wrong name offered with it, such as "4/103".
    if (const auto* step = dynamic_cast<const FaceNameStep*>(trial))
        return ToText(step->Stimulus()->Id) + (step->IsLearning() ? "" : '/' + ToText(step->DistractionNameId()));

    QString legend;
    // What has matched no branch above must be a digit symbol step. The cast to a reference throws
    // std::bad_cast for another type or a null trial, so a new type of trial needs its own branch.
    for (const auto& symbol : dynamic_cast<const DigitSymbolStep&>(*trial).StimuliSet()->AllStimuli())
        legend += ToText(symbol->Id);
    return legend;
}

class LoaderTest : public ModelTest {
protected:
    // Only trials that count appear here: assignment 2 has the outline ItRPTTTTE, and its four T
    // give the four entries "1= 4~ 2~ 3=", with none for the training trial t.
    static QString Choices(const ExercisePtr& exercise)
    {
        return CollectionExtensions::ToString(
            Counted<IParadigmStep>(exercise), [](const auto& trial) { return ChoiceOf(trial.get()); }, " ");
    }

    static QStringList CachedFiles() { return Files::List(DynamicImageInfo::ParadigmImageStoragePath()); }

    static QStringList NeededFiles(const ExercisePtr& exercise)
    {
        QStringList paths;
        for (const StepPtr& step : exercise->Loader().RemainingSteps()) {
            for (const ImageInfoPtr& image : step->GetAllImageInfo())
                paths += image->FilePath();
        }
        // Several steps may show the same picture, while the cache holds it once. Without this and
        // the sorting, the list could not be compared with the files in the folder.
        paths.removeDuplicates();
        paths.sort();
        return paths;
    }
};

// What is expected of one demo assignment. The outline has one letter for each step; the choices
// are empty for an assignment without trials.
struct Demo {
    int id;
    const char* outline;
    /// Study data depends on these. They were worked out apart from this code, from the seeds and the order of draws.
    const char* choices;
};

class DemoAssignment : public LoaderTest, public testing::WithParamInterface<Demo> { };

// The last argument names each case after its assignment's id, so a failure points to it directly.
INSTANTIATE_TEST_SUITE_P(Every, DemoAssignment,
    testing::Values(Demo{1, "IQQQQQQQQQQQQIQQQ", ""}, Demo{2, "ItRPTTTTE", "1= 4~ 2~ 3="},
        Demo{3, "IIttRPTTTTS", "4 1 2 3"}, Demo{4, "IPTTTTTTTTS", "5~ 8~ 3= 7~ 2= 1= 6~ 4="},
        Demo{5, "IItRPTTTTS", "2= 3= 4= 1~"}, Demo{6, "ItRPTTS", "7~8= 6=5~"}, Demo{7, "IIIIItRPTTTS", "2B 1A 3A"},
        Demo{8, "IPTTTS", "1A 3A 2B"},
        Demo{9, "IIIPTTTTTTPIIPTTTTTPTTTTTTTS",
            "6 3 5 4 1 2 4/103 6/105 1/102 3/104 5/106 2/101 4/103 1/102 6/105 3/104 2/101 5/106"},
        Demo{10, "IIIIItRPTIPTS", "467312985 467312985"}, Demo{11, "IItRPTTTTS", "2=1~ 3=4~ 3=4~ 2=1~"},
        Demo{12, "QIItRPTTS", "3= 1~"}, Demo{13, "IQQ", ""}),
    [](const auto& info) { return std::to_string(info.param.id); });

TEST_P(DemoAssignment, LoadsWithItsImagesAndTheSameSeededChoicesEachTime)
{
    // The shared generator gets a different seed in each round while the expected choices stay the
    // same. A draw taken from it instead of the exercise's own seeded one would show in one of the
    // rounds.
    for (const unsigned unseeded : {1, 2}) {
        Random::Seed(unseeded);
        const ExercisePtr exercise = Load(GetParam().id);
        ASSERT_EQ(Outline(exercise), GetParam().outline);
        EXPECT_EQ(Choices(exercise), GetParam().choices);

        exercise->PrepareForStart();
        EXPECT_TRUE(Download(exercise));
        // Equality covers both directions: no needed picture is missing and no other is left over.
        // In the second round the files are already there.
        EXPECT_EQ(CachedFiles(), NeededFiles(exercise));
    }
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(LoaderTest, StepsTakeTheTimesOfTheirSet)
{
    // Brings a varying number of time spans to a list of seconds, so that one matcher covers them.
    const auto seconds = [](auto... times) { return std::vector{times.TotalSeconds()...}; };

    const auto change = Counted<RepeatedLearningStep>(Load(11)).front();
    EXPECT_THAT(
        seconds(change->MemorizationTime(), change->DistractionTime(), change->AnswerTime()), ElementsAre(4, 1, 8));
    const auto room = Counted<PatternCompletionStep>(Load(7)).front();
    EXPECT_THAT(seconds(room->MemorizationTime(), room->DistractionTime(), room->AnswerTime()), ElementsAre(6, 1, 8));
    // A face is learnt for its memorization time, whatever the set's answer time.
    const auto faces = Counted<FaceNameStep>(Load(9));
    // The first trial of assignment 9 is a face to learn and the last one a face to name, hence 4
    // and then 6 seconds.
    EXPECT_THAT(seconds(faces.front()->AnswerTime(), faces.back()->AnswerTime()), ElementsAre(4, 6));
    EXPECT_EQ(Counted<DigitSymbolStep>(Load(10)).front()->AnswerTime(), TimeSpan(0, 0, 30));
}

TEST_F(LoaderTest, EveryExplanationIsTranslatedAndKnowsItsCount)
{
    // Finds a translation key left in the text, and a placeholder that was not replaced as well:
    // "%paradigm_step_count%" matches at "m_s".
    static const QRegularExpression bareKey("[a-z]_[a-z0-9]");
    for (const char* language : {"en-US", "de-DE"}) {
        Localization::SetCurrentLanguageCode(language);
        for (int id = 1; id <= 11; ++id) {
            const ExercisePtr exercise = Load(id);
            QString text;
            for (const StepPtr& step : exercise->Steps()) {
                if (const auto pause = std::dynamic_pointer_cast<ShortPauseStep>(step))
                    text +=
                        pause->ApiModel()->ProgressText + pause->ApiModel()->InfoText + pause->ApiModel()->ContinueText;
                const auto page = std::dynamic_pointer_cast<InformationStep>(step);
                // For a step that is no information page the list is empty, so the body, which
                // reads through page, doesn't run.
                for (const auto& part : page ? page->Parts() : InformationParts()) {
                    if (part->Type() != InfoType::Image)
                        text += TextPlaceholders::Solve(part->Content(), *page->TextPlaceholders());
                }
            }
            // Sprite tags are markup and may hold names that look like keys, so they are cut out
            // before the search.
            EXPECT_FALSE(text.remove(QRegularExpression("<sprite[^>]*>")).contains(bareKey)) << text.toStdString();
        }
    }

    const auto page = std::static_pointer_cast<InformationStep>(Load(4)->Steps().front());
    // The outline of assignment 4, IPTTTTTTTTS, has eight trials, and the explanation in front of
    // them must name that number.
    EXPECT_THAT(*page->TextPlaceholders(), ElementsAre(testing::Pair("%paradigm_step_count%", "8")));
}

TEST_F(LoaderTest, PausesFollowThreeAndSixTenthsOfFifteenOrMoreTrials)
{
    // A pause follows the trial whose index, counted from 0, is three or six tenths of the count,
    // rounded down. For 15 these are 4 and 9, so pauses come after 5 and 10 trials; for 20 they
    // are 6 and 12, so after 7 and 13. With 14 there is none.
    const std::pair<int, const char*> cases[] = {
        {14, "TTTTTTTTTTTTTTS"}, {15, "TTTTTPTTTTTPTTTTTS"}, {20, "TTTTTTTPTTTTTTPTTTTTTTS"}};
    for (const auto& [count, outline] : cases) {
        Api::List<Api::ParadigmStepResponse> entries;
        for (int order = count; order > 0; --order)
            entries.emplace_back(order, Paradigm::FadeLearning, order);
        const auto exercise = std::make_shared<ExerciseDefinition>(1, Randomizer(1));
        // The steps are built straight from the entries, without requests, so counts can be tried
        // that the demo study doesn't have.
        exercise->Loader().CreateSteps(Api::AssignmentStepsResponse().SetParadigmSteps(entries));
        EXPECT_EQ(Outline(exercise), outline);
    }
}

// The explanation of the twelve faces to name says twelve rounds; the six faces learnt before them are not among them.
TEST_F(LoaderTest, APauseCountsTheRoundsOfItsOwnKind)
{
    // Assignment 9 has 6 + 12 = 18 trials, which puts the pauses after the 6th and the 11th.
    // Counted within its own kind, the second comes after 11 - 6 = 5 of 12 rounds, not after 11 of
    // 18.
    const auto progress = [](const ExercisePtr& exercise) {
        QStringList texts;
        for (const StepPtr& step : exercise->Steps()) {
            if (const auto pause = std::dynamic_pointer_cast<ShortPauseStep>(step))
                texts += pause->ApiModel()->ProgressText;
        }
        return texts;
    };
    // Each kind begins with a countdown of its own.
    EXPECT_THAT(progress(Load(9)),
        ElementsAre("The task starts in", "You have done 6 of 6 rounds.", "The task starts in",
            "You have done 5 of 12 rounds."));

    Api::List<Api::ParadigmStepResponse> entries;
    for (int order = 1; order <= 15; ++order)
        entries.emplace_back(order, Paradigm::FadeLearning, order);
    const auto exercise = std::make_shared<ExerciseDefinition>(1, Randomizer(1));
    exercise->Loader().CreateSteps(Api::AssignmentStepsResponse().SetParadigmSteps(entries));
    EXPECT_THAT(progress(exercise), ElementsAre("You have done 5 of 15 rounds.", "You have done 10 of 15 rounds."));
}

TEST_F(LoaderTest, TheBackendsRefusalOfAnyRequestFailsTheLoad)
{
    // Each pattern stands for another request of the loading, so that none of these can fail
    // unnoticed.
    const std::pair<int, const char*> cases[] = {{1, "static-steps/114"}, {1, "Questions/time/"}, {3, "steps/303"},
        {3, "stimuli-sets"}, {4, "retrieval/stimuli-sets"}, {4, "learning/stimuli-sets"}, {11, "vector"}};
    for (const auto& [id, pattern] : cases) {
        // The body carries an error code of the backend, which makes this a refusal and not a
        // passing fault.
        server.Https().Inject(Fault::Fail(404, R"({"errors": [{"errorCode": "NotFound"}]})").On(pattern));
        EXPECT_EQ(Load(id), nullptr) << pattern;
        // Faults stay active until they are cleared, and one left over could fail the next case in
        // its place.
        server.Https().ClearFaults();
    }
    EXPECT_EQ(closeAppRequests, 0);
    // The refusals must leave nothing behind that would spoil a later load.
    EXPECT_NE(Load(11), nullptr);
}

TEST_F(LoaderTest, APieceThatMeetsAPassingFaultIsAskedForAgainAloneAndTheRestIsKept)
{
    // Returns the request lines of one complete load and download. The earlier ones are cleared
    // first, so two runs can be compared line by line.
    const auto requestsOf = [this](int id) {
        server.Https().ClearRequests();
        const auto retries = std::make_shared<LoadRetries>();
        const ExercisePtr exercise = Load(id, retries);
        EXPECT_NE(exercise, nullptr);
        if (exercise) {
            exercise->PrepareForStart();
            EXPECT_TRUE(Download(exercise, retries));
        }
        QStringList lines;
        for (const auto& request : server.Https().Requests())
            lines += request.Line();
        return lines;
    };
    // Requests may go out in another order once one of them is repeated, so only their number and
    // text are compared.
    const auto sorted = [](QStringList lines) {
        lines.sort();
        return lines;
    };
    const QByteArray page = "<html><body>502 Bad Gateway</body></html>";
    // A status of 200 is no proof of a good reply: "null", an HTML page and an unknown type of
    // stimulus count as passing faults too. The plain 404 is repeated here, whereas a 404 with the
    // error code NotFound is final elsewhere in these tests.
    const struct {
        int id;
        const char* pattern;
        Fault fault;
    } cases[] = {
        {1, "static-steps/114", Fault::Fail(503).Times(2)},
        {3, "steps/303", Fault::Fail(404).Times(1)},
        {3, "stimuli-sets", Fault::Fail(200, "null").Times(1)},
        {3, "stimuli-sets", Fault::Fail(502, page, "text/html").Times(3)},
        {4, "learning/stimuli-sets", Fault::Fail(302).WithHeader("Location", "https://portal.example/").Times(1)},
        {6, "stimuli-sets",
            Fault::Fail(
                200, R"({"id": 1, "isRandomized": true, "answerTime": "00:00:05", "memorizationTime": "00:00:01",
                "distractionTime": "00:00:01", "stimuli": [{"id": 1, "stimulusType": 5}]})")
                .Times(1)},
        {11, "vector", Fault::Fail(500).Times(1)},
        {3, "fade/2/image", Fault::Fail(503).Times(2)},
        {3, "fade/3/image", Fault::Fail(200, page, "text/html").Times(1)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pattern);
        // Both runs start from an empty cache. Otherwise the second would skip the pictures that
        // the first has fetched, and the lists would differ without a fault.
        Files::DeleteFolder(DynamicImageInfo::ParadigmImageStoragePath());
        const QStringList clean = requestsOf(each.id);
        Files::DeleteFolder(DynamicImageInfo::ParadigmImageStoragePath());
        server.Https().Inject(each.fault.On(each.pattern));
        // The first request that it strikes is sent again until the fault has passed.
        ASSERT_THAT(clean.filter(QRegularExpression(each.pattern)), testing::Not(IsEmpty()));
        QStringList expected = clean;
        // With static-steps/114 failing twice, the expected list has that line three times: once
        // from the clean run and once for each repeat. Other requests must not be sent again.
        for (int again = 0; again < each.fault.times; ++again)
            expected += clean.filter(QRegularExpression(each.pattern)).value(0);
        EXPECT_EQ(sorted(requestsOf(each.id)), sorted(expected));
        server.Https().ClearFaults();
    }
    // What is in the cache is not fetched again.
    EXPECT_THAT(requestsOf(3).filter("/image"), IsEmpty());
    EXPECT_EQ(closeAppRequests, 0);
}

TEST_F(LoaderTest, AReplyThatComesAfterTheTimeOutIsTakenWhileItsRequestIsAskedForAgain)
{
    // Every reply of the route comes after the time-out, so only a late one can bring it.
    Api::Configuration::Default()->SetTimeout(300);
    const std::pair<int, const char*> cases[] = {
        {1, "static-steps/114"}, {3, "steps/303"}, {3, "learning/stimuli-sets"}, {11, "vector"}};
    for (const auto& [id, pattern] : cases) {
        SCOPED_TRACE(pattern);
        server.Https().ClearRequests();
        // The delay isn't limited to a number of times, so the repeats come late as well.
        server.Https().Inject(Fault::Delay(std::chrono::milliseconds(1200)).On(pattern));
        EXPECT_NE(Load(id, std::make_shared<LoadRetries>()), nullptr);
        // How often a request is repeated before the first late reply arrives isn't fixed, so only
        // its presence is checked.
        EXPECT_THAT(server.Https().Requests(pattern), testing::Not(IsEmpty()));
        server.Https().ClearFaults();
    }
}

TEST_F(LoaderTest, EveryRequestWaitsAsLongAsRetryAfterAsks)
{
    const std::pair<int, const char*> cases[] = {{1, "static-steps/114"}, {3, "steps/303"}, {3, "stimuli-sets"},
        {4, "retrieval/stimuli-sets"}, {11, "vector"}, {3, "fade/2/image"}};
    for (const auto& [id, pattern] : cases) {
        SCOPED_TRACE(pattern);
        Files::DeleteFolder(DynamicImageInfo::ParadigmImageStoragePath());
        // Two failures are needed, since the wait is measured from one to the next.
        server.Https().Inject(Fault::Fail(503).WithHeader("Retry-After", "20").On(pattern).Times(2));
        std::vector<Clock::Instant> faults;
        // The callback is told of each fault as it happens and notes the time by the application's
        // clock.
        const auto retries =
            std::make_shared<LoadRetries>([&](const Api::ReplyOutcome&) { faults.push_back(Clock::Now()); });
        const ExercisePtr exercise = Load(id, retries);
        ASSERT_NE(exercise, nullptr);
        exercise->PrepareForStart();
        EXPECT_TRUE(Download(exercise, retries));
        ASSERT_EQ(faults.size(), 2U);
        // The lower limit is the wait that the server asked for. The upper one leaves up to four
        // seconds for the repeat itself, so a much longer wait fails too.
        EXPECT_THAT(Clock::ToSeconds(faults[1] - faults[0]), testing::AllOf(testing::Ge(20), testing::Lt(24)));
        server.Https().ClearFaults();
    }
}

TEST_F(LoaderTest, AnImageThatTheBackendRefusesFailsTheDownload)
{
    const auto retries = std::make_shared<LoadRetries>();
    const ExercisePtr exercise = Load(3, retries);
    exercise->PrepareForStart();
    // Injected only after the load, so that it is the download that meets the refusal.
    server.Https().Inject(Fault::Fail(404, R"({"errors": [{"errorCode": "NotFound"}]})").On("fade/2/image"));
    EXPECT_FALSE(Download(exercise, retries));
    // Although retries are allowed, a refused picture is asked for exactly once.
    EXPECT_THAT(server.Https().Requests("fade/2/image"), testing::SizeIs(1));
}

TEST_F(LoaderTest, PoorRecordsGiveFewerStepsOrAClearError)
{
    // Builds the reply for a stimulus set around the given stimuli. A caller that passes its own
    // second argument replaces the default answer time and has to state it again, as the case with
    // "level" does.
    const auto set = [](const QByteArray& stimuli, const QByteArray& more = R"("answerTime": "00:00:05")") {
        return R"({"id": 1, "isRandomized": true, "memorizationTime": "00:00:01", "distractionTime": "00:00:01",
            "stepDuration": "00:00:30", "stimuli": [)"
            + stimuli + "], " + more + "}";
    };
    const QByteArray room = R"({"id": 1, "stimulusType": "Room", "displayMode": "Both"})";
    const QByteArray object = R"({"id": 2, "stimulusType": "Object", "displayMode": "AlwaysSame"})";
    // Rows without an error must still load, with fewer trials: one stimulus for assignment 3
    // leaves one T where the demo data gives four. Rows with an error load nothing, which Outline
    // shows as "not loaded".
    const struct {
        int id;
        const char* pattern;
        QByteArray body;
        const char* outline;
        const char* error = nullptr;
    } cases[] = {
        {2, "stimuli-sets", set(""), "ItRPE"},
        {3, "stimuli-sets", set(R"({"id": 1, "sceneType": "Inside"})"), "IIttRPTS"},
        {5, "stimuli-sets", set(room + ',' + object, R"("level": "Level1", "answerTime": "00:00:05")"), "IItRPTS"},
        {6, "stimuli-sets", set(room + ',' + object), "ItRPTS"},
        {9, "stimuli-sets", set(R"({"id": 1, "name": {"id": 1, "name": "Ida"}})"), "IIIPTPIIPTPTS"},
        {10, "stimuli-sets", set(""), "IIIIItRPTIPTS"},
        {10, "stimuli-sets", set(R"({"id": 1, "gesture": {"lines": [{}]}})"), "IIIIItRPTIPTS"},
        {11, "stimuli-sets", set(room), "IItRPS"},
        {3, "stimuli-sets", set(R"({"id": 1})"), "not loaded", "lacks SceneType"},
        {3, "stimuli-sets", set("", R"("answerTime": "soon")"), "not loaded", "AnswerTime"},
        {3, "steps/302", R"({"stimuliSetId": -1})", "not loaded", "Step 302 has no stimulus set"},
        {11, "stimuli-sets", set(R"({"id": 1, "stimulusType": "Room", "areas": [{"points": [{"x": 1}]}]})"),
            "not loaded", "lacks a coordinate"},
        {10, "steps/1001", R"({"stimuliSetId": 8})", "not loaded", "neither learning nor retrieval"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body.toStdString());
        Serve(each.pattern, each.body);
        EXPECT_EQ(Outline(Load(each.id)), each.outline);
        const std::string errors = TakeLog(LogType::Error).join('\n').toStdString();
        // An empty text is part of every string, so for rows without an error this check accepts
        // whatever was logged.
        EXPECT_THAT(errors, HasSubstr(each.error ? each.error : ""));
    }
}

TEST_F(LoaderTest, AVectorThatIsTooShortAsksToCloseTheApp)
{
    // One entry is fewer than the assignment's levels need. Unlike a refused request, this also
    // asks once for the app to be closed.
    Serve("vector", R"([{"stimulusid": 1, "selection": 1}])");
    EXPECT_EQ(Load(11), nullptr);
    EXPECT_EQ(closeAppRequests, 1);
}

TEST_F(LoaderTest, SetsOfTwoParadigmsMayShareAnId)
{
    // The fade steps are pointed at a set with the id 1, which the vision test uses for its own
    // set.
    Serve("fade/learning/steps", R"({"stimuliSetId": 1})");
    server.Https().Inject(Fault::Fail(200,
        R"({"id": 1, "isRandomized": false, "answerTime": "00:00:03", "stimuli": [{"id": 9, "sceneType": "Inside"}]})")
                              .On("fade/learning/stimuli-sets"));
    const Api::List<Api::ParadigmStepResponse> entries{Api::ParadigmStepResponse(201, Paradigm::VisionTest, 1),
        Api::ParadigmStepResponse(301, Paradigm::FadeLearning, 2)};

    const ExercisePtr exercise = Load(Api::AssignmentStepsResponse().SetId(2).SetParadigmSteps(entries));
    ASSERT_EQ(Outline(exercise), "ItRPTEIIttRPTS");
    // Stimulus 9 exists only in the fade set served above. If sets were kept by id alone, the
    // vision test's set, needed first, would be taken for this trial.
    EXPECT_EQ(Counted<FadeLearningStep>(exercise).front()->Stimulus()->Id, 9);
}

TEST_F(LoaderTest, AReplacedExerciseStopsLoading)
{
    int reports = 0;
    ExerciseDefinition::SetExercise(
        Assignment(3), [&] { ++reports; }, [&](const Api::ReplyOutcome&) { ++reports; });
    // A weak pointer lets the test watch the first exercise without keeping it alive.
    const std::weak_ptr replaced = ExerciseDefinition::Current();
    EXPECT_FALSE(ExerciseDefinition::Current()->IsLoaded());

    // Loading assignment 4 replaces the first exercise before it has finished, and the choices are
    // the same as in an undisturbed load.
    EXPECT_EQ(Choices(Load(4)), "5~ 8~ 3= 7~ 2= 1= 6~ 4=");
    EXPECT_TRUE(ExerciseDefinition::Current()->IsLoaded());
    EXPECT_EQ(reports, 0);
    // Requests still under way for the replaced exercise must not hold on to it, and neither of
    // its callbacks may run.
    EXPECT_TRUE(replaced.expired());
}

TEST_F(LoaderTest, TheCacheIsCleanedOnlyAfterACompleteDownload)
{
    // Lies in the cache folder but belongs to no step, so cleaning would remove it.
    const QString stale = DynamicImageInfo::ParadigmImageStoragePath() + "/_1.png";
    Files::Write(stale, "old");
    const ExercisePtr exercise = Load(3);
    exercise->PrepareForStart();

    // The trials show stimuli 4, 1, 2 and 3 in this order. The failure of picture 1 ends the
    // download, so picture 2 is never requested.
    server.Https().Inject(Fault::Fail(500).On("fade/1/image").Times(1));
    EXPECT_FALSE(Download(exercise));
    // Gives a cleaning or a further request that was only put off the time to happen before the
    // checks.
    Frames(3);
    EXPECT_THAT(CachedFiles(), Contains(stale));
    EXPECT_THAT(server.Https().Requests("fade/2/image"), IsEmpty());

    // Three of the four trials are done, so after the resume only the last one still needs its
    // picture.
    Settings::Exercise().SetProcessedAnswerSteps(3);
    exercise->PrepareForResume();
    EXPECT_EQ(exercise->CountImagesToLoad(), 1);
    EXPECT_TRUE(Download(exercise));
    // After a complete download the cache holds the files of the remaining steps and nothing else,
    // so the stale file and pictures of finished trials are gone.
    EXPECT_THAT(CachedFiles(), ElementsAre(Counted<FadeLearningStep>(exercise).back()->Stimulus()->Image->FilePath()));
}

}

}
