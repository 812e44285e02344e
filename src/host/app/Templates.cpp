/*
 * Compiles each QML asset once, creates objects from it and puts them into the scene. Both
 * Instantiate overloads go through Create, which throws when no object results, and PutIntoScene,
 * which checks the root's type. One engine, made at first use, serves the assets until Release.
 */
#include "host/app/Templates.h"

#include "host/app/Assets.h"
#include "host/core/Exception.h"

#include <map>

namespace Quorvane::Templates {
namespace {

std::unique_ptr<QQmlEngine> engine;
std::map<QString, std::unique_ptr<QQmlComponent>> compiled;

std::unique_ptr<QObject> Create(QQmlComponent& component, const QString& name)
{
    // An inline component is created in the context it was declared in, so it can use the ids
    // around it.
    std::unique_ptr<QObject> object(component.isReady() ? component.create(component.creationContext()) : nullptr);
    if (!object)
        throw Exception("The template '" + name + "' cannot be used: " + component.errorString());
    return object;
}

SceneObject* PutIntoScene(std::unique_ptr<QObject> loaded, const QString& name, SceneObject* parent)
{
    if (!qobject_cast<SceneObject*>(loaded.get()))
        throw Exception("The root of the template '" + name + "' is no SceneObject.");
    // Ownership is given up only after the check, so a root of the wrong type is destroyed by the
    // throw.
    auto* object = static_cast<SceneObject*>(loaded.release());
    object->SetParent(parent);
    return object;
}

}

std::unique_ptr<QObject> Load(const QString& asset)
{
    auto& component = compiled[asset];
    // A component that failed to compile stays cached too, and a later Load reports its error
    // again without recompiling.
    if (!component)
        component = std::make_unique<QQmlComponent>(&Engine(), QUrl("qrc" + Assets::Path(asset)));
    return Create(*component, asset);
}

SceneObject* Instantiate(const QString& asset, SceneObject* parent)
{
    return PutIntoScene(Load(asset), asset, parent);
}

SceneObject* Instantiate(QQmlComponent& inlineTemplate, SceneObject* parent)
{
    const QString name = inlineTemplate.url().fileName();
    return PutIntoScene(Create(inlineTemplate, name), name, parent);
}

QQmlEngine& Engine()
{
    if (!engine) {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(":/modules");
        engine->addImportPath(Assets::Path({}));
        // Until something has imported Qt Quick, the engine silently drops every colour that is written as text.
        QQmlComponent(engine.get()).setData("import QtQuick; QtObject {}", {});
    }
    return *engine;
}

void Release()
{
    // Components go before the engine they were made with.
    compiled.clear();
    engine.reset();
}

}
