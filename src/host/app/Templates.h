#pragma once

#include "host/scene/SceneObject.h"

#include <QQmlComponent>
#include <QQmlEngine>

/// Makes objects from the QML files among the assets. Each file is compiled once.
namespace Quorvane::Templates {

/// The file's root object, outside the scene: no callback of its components runs. Raises when the file is
/// missing or faulty.
std::unique_ptr<QObject> Load(const QString& asset);

/// A new copy of a template whose root is a SceneObject, as the last child of `parent` or at the top level.
SceneObject* Instantiate(const QString& asset, SceneObject* parent = nullptr);
/// The same for a template that is written inside another one, whose ids it can use.
SceneObject* Instantiate(QQmlComponent& inlineTemplate, SceneObject* parent = nullptr);

QQmlEngine& Engine();
/// Frees the engine, which must go before Qt's application object does. Clear the scene first.
void Release();

}
