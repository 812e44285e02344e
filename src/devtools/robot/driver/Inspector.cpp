/*
 * Finds what is visibly wrong on newly met screens, and can save a picture of the window. Look
 * goes through the open screens from front to back, skips those whose signature it has met before,
 * and hands the faults of the others to the reporter. FaultsOf does the checking without that
 * memory, so it can be asked about the same screen again. Positions are world points, compared
 * directly with the size of the display.
 */
#include "devtools/robot/driver/Inspector.h"

#include "devtools/robot/driver/Reach.h"
#include "devtools/robot/driver/Target.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/controls/Selectable.h"
#include "host/core/Exception.h"
#include "host/files/Files.h"
#include "host/frames/FrameLoop.h"
#include "host/graphics/RectMask.h"
#include "host/input/EventSystem.h"
#include "host/text/TextGraphic.h"
#include "host/values/Format.h"
#include "ui/kit/input/BackKey.h"

#include <QDir>
#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

/// Lines are higher than their letters, so a little excess does not show.
constexpr float ToleratedShareOfFontSize = 0.3f;
// Allowed on each side: on a display 400 wide, edges from -2 to 402 raise no fault.
constexpr float ToleratedPixels = 2;

// At a font size of 20, an excess of 6 is let go and one of 7 is a fault, whether in width or in
// height.
bool Overflows(const TextGraphic& text)
{
    const QSizeF excess = text.Excess();
    return !text.Elides()
        && std::max(excess.width(), excess.height()) > ToleratedShareOfFontSize * text.ShownFontSize();
}

// Axis 0 runs across and axis 1 upwards, so the lower left corner is held against zero and the
// upper right one against the size.
bool PassesTheEdge(const SceneObject& object, int axis)
{
    return Reach::PointOf(object, {0, 0})[axis] < -ToleratedPixels
        || Reach::PointOf(object, {1, 1})[axis] > Screen::Size()[axis] + ToleratedPixels;
}

// A control inside a scroll view is exempt, because it may be scrolled into sight.
bool IsOutOfReach(const Selectable& control)
{
    const SceneObject& object = *control.Object();
    return OpenScreen::IsShown(object) && !object.GetComponentInParent<ScrollRect>()
        && (PassesTheEdge(object, 0) || PassesTheEdge(object, 1));
}

/// What lies over the middle of a text that its masks show: a control of its own screen that it is no part of, or a
/// screen in front of it that is not meant to cover the page, as a popup or a shade is.
std::optional<QString> CoverOf(const TextGraphic& text, const OpenScreen& screen, const std::vector<OpenScreen>& all)
{
    const SceneObject& object = *text.Object();
    const Vector2 middle = Reach::PointOf(object);
    if (!RectMask::Shows(&object, middle) || !Rect{{}, Screen::Size()}.Contains(middle))
        return std::nullopt;
    const SceneObject* hit = EventSystem::Raycast(middle);
    // A hit on the text itself, on a part of it or on something that holds it means that nothing
    // lies in between.
    if (!hit || LiesIn(hit, &object) || LiesIn(&object, hit))
        return std::nullopt;
    // Both iterators point into `all`, which runs from front to back, so the smaller one is nearer
    // the front. A hit that belongs to none of these screens, as on a layout that is fading out,
    // is no cover.
    const auto own = std::ranges::find_if(all, [&](const OpenScreen& each) { return each.root == screen.root; });
    const auto front = std::ranges::find_if(all, [&](const OpenScreen& each) { return LiesIn(hit, each.root); });
    if (front == all.end() || own == all.end())
        return std::nullopt;
    // A label is not covered by the button that it is part of, hence the test that the control
    // does not hold the text.
    if (front == own) {
        const auto* control = hit->GetComponentInParent<Selectable>();
        return control && LiesIn(control->Object(), screen.root) && !LiesIn(&object, control->Object())
            ? std::optional(Format("the control '{0}'", control->AccessibleName()))
            : std::nullopt;
    }
    return front < own && !CoversThePage(front->layer) ? std::optional(front->ToString()) : std::nullopt;
}

}

Inspector::Inspector(QQuickWindow& window, std::optional<QString> picturePrefix, Reporter report)
    : _window(window)
    , _picturePrefix(std::move(picturePrefix))
    , _report(std::move(report))
{
}

void Inspector::Look()
{
    // In a transition the positions are passing ones, and the screen would be marked as seen on
    // the strength of them.
    if (OpenScreen::IsAnyMoving())
        return;
    std::optional<QString> newest;
    for (const OpenScreen& screen : OpenScreen::All()) {
        const QString signature = screen.Signature();
        if (_seen.contains(signature))
            continue;
        // Noted before the check, so a screen is not checked again even if the reporter raises an
        // error.
        _seen += signature;
        // Keeps the first name found, that of the frontmost new screen. One look saves at most one
        // picture, however many screens are new.
        newest = newest.value_or(screen.templateId);
        // The checks measure sizes and positions, so pending layout has to be done first.
        FrameLoop::LayoutRequested()();
        for (const QString& fault : FaultsOf(screen))
            _report(fault + ", in " + screen.ToString());
    }
    if (newest && _picturePrefix)
        SavePicture(*newest);
}

QString Inspector::SavePicture(const QString& name)
{
    // Counted for the whole process, so that the pictures of a second run of the app follow those of the first.
    static int count = 0;
    const QString prefix = _picturePrefix.value_or(
        QDir::temp().filePath(Format("veltaro-robot-{0}-", QCoreApplication::applicationPid())));
    // With the prefix "run/", a third picture named "Login" becomes "run/003-Login.png". Numbers
    // above 999 simply grow longer.
    const QString path = prefix + QString::number(++count).rightJustified(3, '0') + '-' + name + ".png";
    Files::CreateFolder(QFileInfo(path).absolutePath());
    if (!_window.grabWindow().save(path))
        throw IOException("The picture " + path + " cannot be saved.");
    return path;
}

std::optional<QString> Inspector::BareKeyIn(const QString& text)
{
    // Words joined by underscores, unless they are part of an address.
    static const QRegularExpression key(
        R"((?<![\w@./-])[a-z][a-z0-9]*(_[\w-]*)+(?![\w@/-]|\.\w)|\{\[\w+\]\}|\{\d\}|%[a-zA-Z]+%)");
    // Finds "trial_intro_title", "{0}" and "%name%", but not "my_page.html", where a dot and a
    // letter follow. Just the first match is returned.
    const auto found = key.match(text);
    return found.hasMatch() ? std::optional(found.captured()) : std::nullopt;
}

QStringList Inspector::FaultsOf(const OpenScreen& screen)
{
    QStringList faults;
    // The other screens are needed too, since one of them may lie over a text of this screen.
    const std::vector<OpenScreen> all = OpenScreen::All();
    for (const TextGraphic* text : screen.root->GetComponentsInChildren<TextGraphic>()) {
        const QString wording = OpenScreen::WordingOf(*text);
        if (wording.isEmpty())
            continue;
        if (const auto key = BareKeyIn(wording))
            faults += Format("'{0}' is shown as a bare key", *key);
        if (Overflows(*text))
            faults += Format("'{0}' does not fit its place", wording);
        // Texts are tested sideways only: one above or below the display may belong to a page that
        // scrolls.
        if (PassesTheEdge(*text->Object(), 0))
            faults += Format("'{0}' passes the edge of the display", wording);
        if (const auto cover = CoverOf(*text, screen, all))
            faults += Format("'{0}' lies under {1}", wording, *cover);
    }
    for (const Selectable* control : screen.root->GetComponentsInChildren<Selectable>()) {
        if (IsOutOfReach(*control))
            faults += Format("The control '{0}' passes the edge of the display", control->AccessibleName());
    }
    return faults;
}

}
