#pragma once

#include "host/app/Templates.h"

#include <QQmlComponent>

namespace Quorvane {

/// Puts an object into the scene, given as what a template would write between its braces.
inline SceneObject* BuildObject(const QString& body, const QString& module = "Veltaro.Sveld")
{
    QQmlComponent component(&Templates::Engine());
    component.setData(
        ("import Veltaro.Host\nimport " + module + "\nSceneObject {" + body + "}").toUtf8(), QUrl("qrc:/Inline.qml"));
    return Templates::Instantiate(component);
}

/// The same for a rectangle in the screen's lower left corner, whose local points are world points.
inline SceneObject* BuildBox(Vector2 size, const QString& body, const QString& module = "Veltaro.Sveld")
{
    return BuildObject(
        QString(R"(anchorMax: "0,0"; pivot: "0,0"; sizeDelta: "%1,%2"; )").arg(size.x).arg(size.y) + body, module);
}

}
