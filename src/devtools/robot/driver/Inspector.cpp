#include "devtools/robot/driver/Inspector.h"

#include "devtools/robot/driver/Reach.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/controls/Selectable.h"
#include "host/core/Exception.h"
#include "host/files/Files.h"
#include "host/frames/FrameLoop.h"
#include "host/text/TextGraphic.h"
#include "host/values/Format.h"

#include <QDir>
#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

/// Lines are higher than their letters, so a little excess does not show.
constexpr float ToleratedShareOfFontSize = 0.3f;
constexpr float ToleratedPixels = 2;

bool Overflows(const TextGraphic& text)
{
    const QSizeF excess = text.Excess();
    return !text.Elides()
        && std::max(excess.width(), excess.height()) > ToleratedShareOfFontSize * text.ShownFontSize();
}

bool PassesTheEdge(const SceneObject& object, int axis)
{
    return Reach::PointOf(object, {0, 0})[axis] < -ToleratedPixels
        || Reach::PointOf(object, {1, 1})[axis] > Screen::Size()[axis] + ToleratedPixels;
}

bool IsOutOfReach(const Selectable& control)
{
    const SceneObject& object = *control.Object();
    return OpenScreen::IsShown(object) && !object.GetComponentInParent<ScrollRect>()
        && (PassesTheEdge(object, 0) || PassesTheEdge(object, 1));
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
    if (OpenScreen::IsAnyMoving())
        return;
    std::optional<QString> newest;
    for (const OpenScreen& screen : OpenScreen::All()) {
        const QString signature = screen.Signature();
        if (_seen.contains(signature))
            continue;
        _seen += signature;
        newest = newest.value_or(screen.templateId);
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
    const auto found = key.match(text);
    return found.hasMatch() ? std::optional(found.captured()) : std::nullopt;
}

QStringList Inspector::FaultsOf(const OpenScreen& screen)
{
    QStringList faults;
    for (const TextGraphic* text : screen.root->GetComponentsInChildren<TextGraphic>()) {
        const QString wording = OpenScreen::WordingOf(*text);
        if (wording.isEmpty())
            continue;
        if (const auto key = BareKeyIn(wording))
            faults += Format("'{0}' is shown as a bare key", *key);
        if (Overflows(*text))
            faults += Format("'{0}' does not fit its place", wording);
        if (PassesTheEdge(*text->Object(), 0))
            faults += Format("'{0}' passes the edge of the display", wording);
    }
    for (const Selectable* control : screen.root->GetComponentsInChildren<Selectable>()) {
        if (IsOutOfReach(*control))
            faults += Format("The control '{0}' passes the edge of the display", control->AccessibleName());
    }
    return faults;
}

}
