/*
 * Measures how long RequestsContainer takes to store one answer while 100 others are pending, with
 * the data folder inside a temporary one.
 */
#include "Figure.h"
#include "app/settings/Settings.h"
#include "exercise/run/queue/RequestsContainer.h"
#include "host/core/HostLog.h"
#include "host/files/DataFolder.h"
#include "host/scene/Scene.h"
#include "rest/records/paradigms/RepeatedLearning.h"

#include <QGuiApplication>
#include <QTemporaryDir>

using namespace Quorvane;
using namespace Quorvane::Veltaro;
using namespace Quorvane::Veltaro::Api;

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // Beside the program, since the system's temporary folder may lie in memory.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/../storing-XXXXXX");
    DataFolder::Set(folder.filePath("data"));
    ConfigFolder::Set(folder.filePath("config"));
    HostLog::SetEnabled(false);
    Settings::Initialize(false);

    RequestsContainer container;
    std::vector<double> times;
    // Steps 0 to 99 only fill the container. Steps 100 to 120 are timed, and each takes its answer
    // out again, so that every timed Add meets the same 100 answers. The figure is the median of
    // these 21 times.
    for (int step = 0; step < 121; ++step) {
        // Stays below 1: the last step gives 120 / 127, about 0.94.
        const float place = static_cast<float>(step) / 127;
        const PendingAnswer answer{std::make_shared<SaveRepeatedLearningAnswerRequest>(Enums::Sameness::Different,
            Enums::AnswerNumber::FirstAnswer, Enums::Sameness::Same, Vector2(place, 1 - place), place * 9, step,
            DateTimeOffset::Now(), step, Enums::StepStatus::Answered, TimeSpan::FromSeconds(place).ToString())};
        const double time = Milliseconds([&] { container.Add(answer); });
        if (step >= 100) {
            times.push_back(time);
            container.Remove(answer.record);
        }
    }
    ReportFigure("storing an answer with 100 pending", Percentile(times, 50), 16, "ms");
    Scene::Clear();
}
