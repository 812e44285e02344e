/*
 * Checks the app's reaction times and presentation times against a second process that watches the
 * screen. The program plays both parts: without arguments it shows a run of plain coloured
 * pictures, and once the layout takes an answer it starts itself again with four coordinates, to
 * run as the onlooker. The app's own reaction times gather in Answers, the onlooker's lines come
 * through its standard output, and Report pairs the two by the picture's index. The onlooker's end
 * also ends the app's event loop, after which the figures are printed.
 */
#include "Figure.h"
#include "Onlooker.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/answers/IAnswerQueue.h"
#include "exercise/model/selectors/DefaultStimulusSelector.h"
#include "exercise/model/steps/CustomStep.h"
#include "exercise/run/ExerciseObserver.h"
#include "exercise/run/paradigms/PatternSeparationFadeObserver.h"
#include "exercise/run/queue/RequestsContainer.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "host/app/Application.h"
#include "host/core/HostLog.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "ui/kit/base/StartScene.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <numeric>

using namespace Quorvane;
using namespace Quorvane::Veltaro;

namespace {

constexpr int Answered = 40;
constexpr int Presented = 20;
constexpr double PresentationMilliseconds = 700;
constexpr double FrameMilliseconds = 1000.0 / 60;

/// Stores each answer as the app does, and removes it as if the backend had replied.
struct Answers : IAnswerQueue, Tracked {
    void Enqueue(PendingAnswer answer) override
    {
        stored.Add(answer);
        WaitAndDo(&ExerciseHost::Instance(), WaitForSeconds(0.1), [this, answer] { stored.Remove(answer.record); });
        // Other records are only stored. The times stay in order of arrival, since Report takes
        // the entry at index n for the onlooker's line n.
        if (const auto* record = dynamic_cast<const Api::SaveRetrievalFadeAnswerRequest*>(answer.record.get()))
            reactionTimes.push_back(TimeSpan::TryParse(*record->ReactionTime())->TotalMilliseconds());
    }

    RequestsContainer stored;
    std::vector<double> reactionTimes;
};

template <class TStep>
void AddStep(ExerciseDefinition& exercise, QColor color, double milliseconds)
{
    QImage pixels(1200, 900, QImage::Format_RGB32);
    pixels.fill(color);
    // Ids count from 1. The id also names the image, so each step gets a picture file of its own.
    const int id = static_cast<int>(exercise.Steps().size()) + 1;
    const auto stimulus = std::make_shared<FadeStimulus>(FadeStimulus{{id}, DynamicImageInfo::Create(ToText(id))});
    Files::Write(stimulus->Image->FilePath(), Texture(pixels).EncodeToPng());

    const auto set = std::make_shared<StimuliSet<FadeStimulus>>(id, 0, StimulusList<FadeStimulus>{stimulus});
    const auto selector = std::make_shared<DefaultStimulusSelector<FadeStimulus>>(id, set, false, false);
    selector->AddSettings(std::make_shared<AnswerTimeOverwrite>(TimeSpan::FromMilliseconds(milliseconds)));
    selector->Initialize(0);
    const auto step = std::make_shared<TStep>();
    step->SetStepId(id);
    step->TrySetSelector(selector);
    exercise.Steps().push_back(step);
}

/// The first step only gives the onlooker time to arrive, and the last one ends the presentation before it.
void StartExercise()
{
    const auto exercise = std::make_shared<ExerciseDefinition>(1, Randomizer(1));
    // Makes 41 pictures, green at even steps and red at odd ones, so that neighbours differ and
    // the onlooker sees each change. The last is green, and the yellow that follows differs too.
    // The 5000 ms leave room for the onlooker's click, which it releases some 510 to 710 ms after
    // seeing the picture.
    for (int step = 0; step <= Answered; ++step)
        AddStep<FadeRetrievalStep>(*exercise, step % 2 ? Qt::red : Qt::green, 5000);
    for (int step = 0; step <= Presented; ++step)
        AddStep<FadeLearningStep>(*exercise, step % 2 ? Qt::blue : Qt::yellow, PresentationMilliseconds);
    exercise->Steps().push_back(std::make_shared<CustomStep>());
    ExerciseDefinition::SetCurrent(exercise);
    exercise->PrepareForStart();
    ExerciseObserver::Instance().TryShowNextStep();
}

void StartOnlooker(QProcess& onlooker, const PatternSeparationFadeLayout& screen)
{
    QStringList arguments;
    // The order is the one in which main reads the numbers: the watched point, then the button.
    for (const ContentDataPtr& part : {screen.Picture().Image(), screen.RetrievalButton(RetrievalHasSeenAnswer::Yes)}) {
        const QPoint point = part->Object()->mapToGlobal(part->Object()->boundingRect().center()).toPoint();
        arguments << ToText(point.x()) << ToText(point.y());
    }
    onlooker.start(QCoreApplication::applicationFilePath(), arguments);
}

double Mean(const std::vector<double>& samples)
{
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

// Divides by the number of samples, not by one less: {1, 3} has the mean 2 and the deviation 1.
double StandardDeviation(std::vector<double> samples)
{
    const double mean = Mean(samples);
    for (double& sample : samples)
        sample = std::pow(sample - mean, 2);
    return std::sqrt(Mean(samples));
}

void Report(const QByteArrayList& seen, const std::vector<double>& reactionTimes)
{
    const auto time = [&seen](int picture, int column) { return seen.at(picture).split(' ').at(column).toDouble(); };
    std::vector<double> errors;
    std::vector<double> gaps;
    std::vector<double> overruns;
    // Skips picture 0, whose times count from the onlooker's start instead of from the picture's
    // coming. Pictures 1 to 40 are the clicked ones.
    for (int picture = 1; picture <= Answered; ++picture) {
        errors.push_back(reactionTimes.at(picture) - time(picture, 0));
        gaps.push_back(time(picture, 1));
    }
    // Pictures 41 to 60 are not clicked, and the third column is their whole time on screen. Too
    // short counts like too long: 690 ms and 710 ms both give 10.
    for (int picture = Answered + 1; picture <= Answered + Presented; ++picture)
        overruns.push_back(std::abs(time(picture, 2) - PresentationMilliseconds));

    ReportFigure("reaction time against an outside clock, mean error", std::abs(Mean(errors)), 2, "ms");
    ReportFigure("reaction time against an outside clock, standard deviation", StandardDeviation(errors), 1.5, "ms");
    ReportFigure(
        "presentation against its set time, 95th percentile", Percentile(overruns, 95), FrameMilliseconds, "ms");
    ReportFigure(
        "from an answer to the next stimulus, 95th percentile", Percentile(gaps, 95), 2 * FrameMilliseconds, "ms");
}

}

int main(int argc, char** argv)
{
    // Four coordinates after the program's name make this the onlooker. It returns before a Qt
    // application is created, and watches 61 pictures: the first, 40 answered and 20 presented.
    if (argc == 5) {
        const auto point = [argv](int index) { return QPoint(std::atoi(argv[index]), std::atoi(argv[index + 1])); };
        return RunOnlooker(point(1), point(3), 1 + Answered + Presented);
    }

    const QGuiApplication gui(argc, argv);
    // Beside the program, since the system's temporary folder may lie in memory.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/../timing-XXXXXX");
    DataFolder::Set(folder.filePath("data"));
    ConfigFolder::Set(folder.filePath("config"));
    HostLog::SetEnabled(false);
    Application application("Timing", {450, 800});
    Settings::Initialize(false);
    StartScene::Create();

    Answers answers;
    ExerciseHost::Instance().SetAnswerQueue(&answers, &answers);
    auto& observer = PatternSeparationFadeObserver::Instance();
    StartExercise();

    QProcess onlooker;
    // Passes the onlooker's exit code on to the event loop; it is 1 if the display could not be
    // opened.
    QObject::connect(&onlooker, &QProcess::finished, &QCoreApplication::exit);
    WaitAndDo(
        &ExerciseHost::Instance(), NextFrame(), [&] { return observer.Layout().TakesAnswer(); },
        [&] { StartOnlooker(onlooker, observer.Layout()); });
    if (application.Run() != 0)
        return 1;
    Report(onlooker.readAll().split('\n'), answers.reactionTimes);
}
