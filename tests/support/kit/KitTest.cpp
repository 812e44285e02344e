/*
 * Operates the app's screens with a simulated finger and reads them back as the texts in the
 * scene. The constructor sets the language and creates the start scene, so a test can open its
 * layouts at once. A click waits for running transitions, looks up its target, scrolls it into
 * view, taps it and waits again, which lets the next line of a test check the result directly. The
 * size helpers repeat one check over a list of window sizes.
 */
#include "support/kit/KitTest.h"

#include "app/localization/Loca.h"
#include "devtools/robot/driver/Inspector.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/graphics/RectMask.h"
#include "host/scene/Scene.h"
#include "host/text/TextGraphic.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/StartScene.h"
#include "ui/kit/base/Transition.h"

namespace Quorvane::Veltaro {
namespace {

// A disabled text counts as empty. The object replacement character holds the place of something
// embedded in the text, so it is removed before texts are compared.
QString Wording(const TextGraphic& text)
{
    return text.IsEnabled() ? QString(text.ShownText()).remove(QChar::ObjectReplacementCharacter).trimmed() : QString();
}

}

KitTest::KitTest(QSize size)
    : WithApp(size)
{
    Loca::SetCurrentLanguageCode("en-US");
    StartScene::Create();
    LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout)
        ->SetNavigateBackTransition(Transition::BackTransition());
}

void KitTest::Settle()
{
    const auto isMoving = [] {
        return std::ranges::any_of(LayoutManager::Instance().Layers(), &LayoutLayer::IsInputBlocked);
    };
    // Gives up after ten seconds of frame time, so a transition that never ends fails the test
    // instead of hanging it.
    for (double seconds = 0; seconds < 10 && isMoving(); seconds += FrameSeconds)
        Frames();
    EXPECT_FALSE(isMoving()) << "A transition does not end.";
    Frames(2);
}

QStringList KitTest::ShownTexts()
{
    QStringList texts;
    for (const TextGraphic* text : Scene::FindComponents<TextGraphic>())
        texts += Wording(*text);
    texts.removeAll(QString());
    return texts;
}

SceneObject* KitTest::FindText(const QString& text)
{
    SceneObject* frontmost = nullptr;
    for (const TextGraphic* graphic : Scene::FindComponents<TextGraphic>()) {
        // No early exit: the components come back to front, so the last match is the frontmost.
        if (Wording(*graphic) == text)
            frontmost = graphic->Object();
    }
    return frontmost;
}

bool KitTest::IsInFullView(const SceneObject* object)
{
    if (!object || !object->IsActiveInHierarchy())
        return false;
    const Vector2 middle = CenterOf(object);
    return std::ranges::all_of(object->WorldCorners(), [&](Vector2 corner) {
        // A corner may lie exactly on the edge of the screen or of a mask, so the point tested is
        // one unit nearer the middle. With a corner at (0, 0) and the middle at (30, 40), that is
        // (0.6, 0.8).
        const Vector2 justInside = corner + (middle - corner).Normalized();
        return Rect{{}, Screen::Size()}.Contains(justInside) && RectMask::Shows(object, justInside);
    });
}

void KitTest::ScrollTo(const SceneObject* object)
{
    ScrollRect* view = object->GetComponentInParent<ScrollRect>();
    if (!view || IsInFullView(object))
        return;
    // Content 1000 high in a viewport of 600 hides 400. An object centred 100 above the viewport's
    // centre then raises the position by 0.25. Near either end the clamp stops the scrolling
    // before the object is centred.
    const float hidden = view->Content()->Size().y - view->Viewport()->Size().y;
    const float above = CenterOf(object).y - CenterOf(view->Viewport()).y;
    view->SetVerticalNormalizedPosition(Mathf::Clamp01(view->VerticalNormalizedPosition() + above / hidden));
    Frames();
}

void KitTest::Click(const QString& text)
{
    Settle();
    // If the text is not found, the failure message lists those that were there instead.
    SCOPED_TRACE(("Clicking '" + text + "' among: " + ShownTexts().join(" | ")).toStdString());
    Click(FindText(text));
}

void KitTest::Click(const ContentDataPtr& content)
{
    Settle();
    Click(content->Object());
}

void KitTest::Click(const SceneObject* object)
{
    // ScrollTo dereferences the object. The assertion leaves only this method, and the test goes
    // on with the failure recorded.
    ASSERT_NE(object, nullptr);
    ScrollTo(object);
    Tap(object);
    Settle();
}

void KitTest::AtEachSize(const QString& screenshotName, const Action& check)
{
    AtSizes(ScreenSizes, screenshotName, check, false);
}

void KitTest::AtEachWindowSize(const QString& screenshotName, const Action& check)
{
    AtSizes(WindowSizes, screenshotName, check, true);
}

void KitTest::AtSizes(std::span<const QSize> sizes, const QString& screenshotName, const Action& check, bool inspects)
{
    for (const QSize size : sizes) {
        const QString name = Format("{0}-{1}x{2}", screenshotName, size.width(), size.height());
        // A name such as "menu-720x1280" marks both the picture and any failure at this size.
        SCOPED_TRACE(name.toStdString());
        Resize(size);
        Settle();
        Screenshot(name);
        if (check)
            check();
        for (const OpenScreen& screen : inspects ? OpenScreen::All() : std::vector<OpenScreen>()) {
            for (const QString& fault : Inspector::FaultsOf(screen))
                ADD_FAILURE() << (fault + ", in " + screen.ToString()).toStdString();
        }
    }
    // Also after WindowSizes, so the rest of the test runs at the size that the fixture starts
    // with by default.
    Resize(ScreenSizes[0]);
}

void KitTest::ExpectCleanLog()
{
    EXPECT_THAT(TakeLog(LogType::Warning), testing::IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

}
