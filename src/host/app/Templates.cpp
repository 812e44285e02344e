#include "host/app/Templates.h"

#include "host/app/Assets.h"
#include "host/core/Exception.h"

#include <QQmlComponent>

#include <map>

namespace Quorvane::Templates {
namespace {

std::unique_ptr<QQmlEngine> engine;
std::map<QString, std::unique_ptr<QQmlComponent>> compiled;

}

std::unique_ptr<QObject> Load(const QString& asset)
{
    auto& component = compiled[asset];
    if (!component)
        component = std::make_unique<QQmlComponent>(&Engine(), QUrl("qrc" + Assets::Path(asset)));
    std::unique_ptr<QObject> object(component->isReady() ? component->create() : nullptr);
    if (!object)
        throw Exception("The template '" + asset + "' cannot be used: " + component->errorString());
    return object;
}

SceneObject* Instantiate(const QString& asset, SceneObject* parent)
{
    auto loaded = Load(asset);
    if (!qobject_cast<SceneObject*>(loaded.get()))
        throw Exception("The root of the template '" + asset + "' is no SceneObject.");
    auto* object = static_cast<SceneObject*>(loaded.release());
    object->SetParent(parent);
    return object;
}

QQmlEngine& Engine()
{
    if (!engine) {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(":/modules");
        engine->addImportPath(Assets::Path({}));
    }
    return *engine;
}

void Release()
{
    compiled.clear();
    engine.reset();
}

}
