#pragma once

#include "host/app/Screen.h"
#include "host/core/Exception.h"
#include "host/scene/Scene.h"
#include "support/HostTest.h"
#include "support/InlineTemplate.h"
#include "ui/framework/resolution/IngameResolutionMonitor.h"

namespace Quorvane {

/// A scene on the reference screen that follows changes of the screen, and is filled from inline templates.
class SizingTest : public HostTest {
protected:
    SizingTest() { IngameResolutionMonitor::Create(); }

    /// An object with that body, which is 1000 by 500 unless `fillsScreen`, after one frame.
    SceneObject* Make(const QByteArray& body, bool fillsScreen = false)
    {
        SceneObject* object = fillsScreen ? BuildObject(body) : BuildBox({1000, 500}, body);
        Frames();
        return object;
    }

    void SetScreen(Vector2 size)
    {
        Screen::SetSize(size);
        Frames();
    }

    /// "x,y widthxheight" from the parent's upper left corner, to a tenth of a pixel.
    static QString Place(const SceneObject* object)
    {
        const auto tenth = [](double value) { return std::round(value * 10) / 10 + 0.0; };
        return Format(
            "{0},{1} {2}x{3}", tenth(object->x()), tenth(object->y()), tenth(object->width()), tenth(object->height()));
    }

    static QString ChildPlaces(const SceneObject* parent)
    {
        QStringList places;
        for (const SceneObject* child : parent->Children())
            places += Place(child);
        return places.join(" | ");
    }
};

}
