/*
 * Runs a hand-built exercise on a clock that the tests advance themselves. The constructor
 * registers the fixture as answer queue and event listener, so step ends, notifications and
 * records pile up in its lists until a test takes them. Steps are added first, then Start closes
 * the list with a last step and broadcasts the beginning. Whatever moves the run on afterwards
 * ends by waiting for the screen, so a check that follows sees the result.
 */
#include "ParadigmTest.h"

#include "app/events/UiEvents.h"
#include "exercise/model/ExerciseHost.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/steps/CustomStep.h"
#include "exercise/run/ExerciseObserver.h"
#include "foundation/events/EventManager.h"
#include "foundation/extensions/TransformExtensions.h"
#include "host/app/Presentation.h"
#include "host/files/Files.h"
#include "host/frames/FrameLoop.h"
#include "host/scene/Scene.h"

namespace Quorvane::Veltaro {

ParadigmTest::ParadigmTest()
{
    ExerciseObserver::EnsureInstance();
    ExerciseHost::Instance().SetAnswerQueue(this, this);
    ExerciseDefinition::SetCurrent(_exercise);

    using enum ExerciseEvents;
    for (const ExerciseEvents event : {StepCompleted, StepTimedOut, StepSkipped}) {
        // The event is captured by value, because the loop variable is gone by the time a step
        // ends.
        GetEventManager<ExerciseEvents>().AddListener(event, this,
            [this, event](const StepArgs& args) { ends += Format("{0} {1}", event, args.Step()->StepId()); });
    }
    GetEventManager<UiEvents>().AddListener(UiEvents::SmallNotificationRequested, this,
        [this](const SmallNotificationArgs& args) { notifications += args.Text(); });
}

ImageInfoPtr ParadigmTest::MakeImage(QColor color, QSize size)
{
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(color);
    // Counts up from 1, so no two images of one fixture share an id.
    const ImageInfoPtr image = DynamicImageInfo::Create(ToText(++_imageCount));
    Files::Write(image->FilePath(), Texture(pixels).EncodeToPng());
    image->LoadTexture();
    // Shows compares texture pointers, so an image needs its texture before a test uses it.
    EXPECT_TRUE(Await([&] { return image->Texture() != nullptr; }));
    return image;
}

void ParadigmTest::Start()
{
    // A last step that never ends keeps the run from calling the backend.
    _exercise->Steps().push_back(std::make_shared<CustomStep>());
    _exercise->PrepareForStart();
    Broadcast(this, ExerciseEvents::ExerciseStarted);
    AwaitPicture();
}

void ParadigmTest::Pass(double seconds)
{
    clock->Advance(seconds);
    FrameLoop::Tick();
    AwaitPicture();
}

void ParadigmTest::ExpectAfter(double seconds, const std::function<bool()>& hasHappened)
{
    // For 4 seconds this passes 4 less one frame, expects nothing yet, then passes that last frame
    // and expects the change. Too early fails the first check, more than a frame late the second.
    Pass(seconds - FrameSeconds);
    EXPECT_FALSE(hasHappened()) << "before " << seconds << " s";
    Pass(FrameSeconds);
    EXPECT_TRUE(hasHappened()) << "after " << seconds << " s";
}

void ParadigmTest::ExpectEndAfter(double seconds, const QString& end)
{
    // An end left over from before fails the first check, so ends must be empty on entry. The
    // exchange below leaves it empty for the next call.
    ExpectAfter(seconds, [this] { return !ends.empty(); });
    EXPECT_EQ(std::exchange(ends, {}), QStringList{end});
}

void ParadigmTest::Skip()
{
    Broadcast(this, ExerciseEvents::StepSkipped, StepArgs(_exercise->CurrentStep()));
    // The fixture's own listener has just noted the skip, which would spoil the next
    // ExpectEndAfter.
    ends.clear();
    AwaitPicture();
}

void ParadigmTest::TapNow(Vector2 point)
{
    input.Tap(point);
    AwaitPicture();
}

void ParadigmTest::TapNow(const QString& text)
{
    const SceneObject* object = FindText(text);
    // A failed ASSERT leaves just this function, before the null object is used; the calling test
    // runs on.
    ASSERT_TRUE(object) << text.toStdString();
    TapNow(CenterOf(object));
}

Vector2 ParadigmTest::PointOn(const StimulusPicture& picture, Vector2 relativePoint)
{
    const Rect rect = ToScreenRect(picture.Image()->Object(), true);
    // The relative point is a fraction of the rectangle: {0.25, 0.75} in one at (100, 200) sized
    // 80 by 60 gives (120, 245).
    return rect.position + rect.size * relativePoint;
}

bool ParadigmTest::Shows(const StimulusPicture& picture, const ImageInfoPtr& image)
{
    // A picture hidden behind the distraction doesn't count as shown, even if its texture is
    // already set.
    return !IsDistracting() && picture.Image()->GetReferenceTypeOverride<TexturePtr>("Texture") == image->Texture();
}

bool ParadigmTest::IsDistracting()
{
    for (const SceneObject* subLayer : Scene::FindWithTag("Overlay").front()->Children()) {
        // The first child tagged Display decides, and one active child of it is enough.
        if (subLayer->Tag() == "Display")
            return std::ranges::any_of(subLayer->Children(), &SceneObject::IsActiveSelf);
    }
    return false;
}

double ParadigmTest::SecondsOf(const std::optional<QString>& timeSpan)
{
    return TimeSpan::TryParse(timeSpan.value()).value().TotalSeconds();
}

void ParadigmTest::AwaitPicture()
{
    const auto isShown = std::make_shared<bool>();
    Presentation::WhenShown(isShown, [flag = isShown.get()](Clock::Instant) { *flag = true; });
    ASSERT_TRUE(Await([&] { return *isShown; }));
}

}
