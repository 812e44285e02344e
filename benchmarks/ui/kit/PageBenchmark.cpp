/*
 * Drives the app by hand, a sixtieth of a second of app time per frame, and measures page
 * creation, transitions, scrolling and the paintings of a still page. FrameTimer owns the clock
 * that replaces the app's, so that its time moves only when Frame is called. The three
 * measurements build on each other: scrolling acts on the last page that MeasurePages showed, and
 * stillness is checked on what scrolling leaves behind.
 */
#include "Figure.h"
#include "app/settings/Settings.h"
#include "devtools/input/InputSender.h"
#include "host/app/Application.h"
#include "host/files/DataFolder.h"
#include "host/frames/FrameLoop.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/StartScene.h"
#include "ui/kit/pages/ContentPageLayout.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

using namespace Quorvane;
using namespace Quorvane::Veltaro;

namespace {

/// Steps the app frame by frame, and times all that a frame costs except the rasterising.
class FrameTimer : public QObject {
public:
    explicit FrameTimer(QQuickWindow& window)
    {
        // Direct slots run at once in the thread that emits the signal; queued ones would time
        // their delivery instead. With a threaded renderer that is not the main thread, hence the
        // atomics.
        const auto direct = Qt::DirectConnection;
        connect(
            &window, &QQuickWindow::beforeSynchronizing, this, [this] { _syncStart = Now(); }, direct);
        connect(
            &window, &QQuickWindow::afterSynchronizing, this, [this] { _syncTime = Now() - _syncStart; }, direct);
        connect(
            &window, &QQuickWindow::frameSwapped, this, [this] { ++_paintings; }, direct);
    }

    /// In milliseconds.
    double Frame(const Action& input = [] {})
    {
        _clock->Advance(1.0 / 60);
        const double ticking = Milliseconds([&input] {
            input();
            FrameLoop::Tick();
        });
        QThread::msleep(16);
        QCoreApplication::processEvents();
        // Taking the time out leaves zero behind, so a frame that synchronises nothing does not
        // count an earlier one again.
        return ticking + std::chrono::duration<double, std::milli>(_syncTime.exchange({})).count();
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }

    const std::shared_ptr<ManualClock>& GetClock() const { return _clock; }
    int Paintings() const { return _paintings; }

private:
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    std::chrono::steady_clock::time_point _syncStart;
    std::atomic<std::chrono::steady_clock::duration> _syncTime{};
    std::atomic<int> _paintings = 0;
};

/// Up to the finished layout and meshes. No two pages have the same texts.
void ShowPageOfThirty()
{
    static int serial = 0;
    const auto page = ShowScreen<ContentPageLayout>();
    // Six groups of header, text, two buttons and a space make the thirty contents. The serial
    // runs on from page to page: 1 to 6, then 7 to 12.
    for (int group = 0; group < 6; ++group) {
        page->AddHeader(Format("Section {0}", ++serial));
        page->AddText(Format("Please find a quiet place and put on your glasses. This takes {0} minutes.", serial));
        page->AddButton("btn_yes", [] {});
        page->AddButton(
            "btn_no", [] {}, ButtonStyle::Secondary);
        page->AddSpace();
    }
    FrameLoop::LayoutRequested()();
}

void MeasurePages(FrameTimer& timer)
{
    const LayoutLayer& layer = *LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout);
    std::vector<double> creations;
    std::vector<double> frames;
    for (int page = 0; page < 12; ++page) {
        creations.push_back(Milliseconds(ShowPageOfThirty));
        // The first painting of a page still belongs to its creation.
        creations.back() += timer.Frame();
        // The layer's blocked input serves as the sign that the transition still runs.
        while (layer.IsInputBlocked())
            frames.push_back(timer.Frame());
    }
    // Leaves eleven of the twelve pages, without the first; percentile 100 then picks the last
    // after sorting, which is the slowest.
    creations.erase(creations.begin());
    ReportFigure("Creating a page of 30 contents, the slowest of eleven", Percentile(creations, 100), 16, "ms");
    ReportFigure("A frame of a transition, 99th percentile", Percentile(frames, 99), 4, "ms");
}

void MeasureScrolling(FrameTimer& timer, QWindow& window)
{
    InputSender finger(window);
    std::vector<double> frames;
    Vector2 point(360, 200);
    // Fifty moves of 16 pixels take the finger from 200 to 1000, and the next pass brings it back,
    // so it stays within the window's height of 1280.
    for (const float step : {16, -16, 16, -16}) {
        finger.Press(point);
        for (int move = 0; move < 50; ++move)
            frames.push_back(timer.Frame([&] { finger.Move(point += {0, step}); }));
        finger.Release(point);
        for (int glide = 0; glide < 30; ++glide)
            frames.push_back(timer.Frame());
    }
    ReportFigure("A frame of scrolling, 99th percentile", Percentile(frames, 99), 4, "ms");
}

void MeasureStillness(FrameTimer& timer)
{
    // Three seconds of app time let the last glide run out before the count starts; the 60 frames
    // after them make up the second that is measured.
    timer.Frames(180);
    const int before = timer.Paintings();
    timer.Frames(60);
    ReportFigure("Paintings of a still page in one second", timer.Paintings() - before, 0, "");
}

}

int main(int argc, char** argv)
{
    const QGuiApplication qt(argc, argv);
    const QTemporaryDir folder;
    DataFolder::Set(folder.filePath("data"));
    ConfigFolder::Set(folder.filePath("config"));

    Application application("Pages", {720, 1280});
    FrameTimer timer(application.Window());
    Clock::Replace(timer.GetClock());
    FrameLoop::Restart();
    Settings::Initialize();
    StartScene::Create();
    timer.Frames(10);

    MeasurePages(timer);
    MeasureScrolling(timer, application.Window());
    MeasureStillness(timer);
}
