#pragma once

#include "support/app/AppTest.h"
#include "support/ui/UiTest.h"
#include "ui/framework/templates/ContentData.h"

#include <span>

namespace Quorvane::Veltaro {

/// For tests of screens: a window with the start scene, fresh settings, the app's translations in English, a fake
/// device, and a finger. Texts are those that a participant reads, without their tags and emoji.
class KitTest : public WithApp<UiTest> {
protected:
    static constexpr std::array<QSize, 3> ScreenSizes{{{720, 1280}, {1080, 2400}, {1600, 2560}}};
    /// Phones, tablets and laptop windows, upright and on their side.
    static constexpr std::array<QSize, 6> WindowSizes{
        {{412, 915}, {915, 412}, {800, 1280}, {1280, 800}, {1280, 720}, {1366, 768}}};

    explicit KitTest(QSize size = ScreenSizes[0]);

    /// Runs frames until no layer is in a transition.
    void Settle();

    /// Of all active objects, back to front; also those that are covered or scrolled out of sight.
    static QStringList ShownTexts();
    /// The frontmost object that shows exactly this text, or null.
    static SceneObject* FindText(const QString& text);
    /// Whether all of the object lies on the screen and inside the masks around it.
    static bool IsInFullView(const SceneObject* object);
    /// Scrolls the view that the object lies in, if any, until its middle shows.
    void ScrollTo(const SceneObject* object);

    /// These two settle, scroll to their target, tap it, and settle again.
    void Click(const QString& text);
    void Click(const ContentDataPtr& content);

    /// Settles and takes a screenshot at each of ScreenSizes, where it also runs `check`. Ends at the first size.
    void AtEachSize(const QString& screenshotName, const Action& check = {});
    /// The same at each of WindowSizes, where it also fails for each fault that the robot's inspector sees on the open
    /// screens: a bare key, a text that does not fit, a text or a control past the edge or under another part.
    void AtEachWindowSize(const QString& screenshotName, const Action& check = {});
    /// Fails the test for each warning and error that was logged and not taken.
    void ExpectCleanLog();

private:
    void Click(const SceneObject* object);
    void AtSizes(std::span<const QSize> sizes, const QString& screenshotName, const Action& check, bool inspects);
};

}
