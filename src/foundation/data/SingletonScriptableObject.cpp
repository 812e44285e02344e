#include "foundation/data/SingletonScriptableObject.h"

#include "host/app/Assets.h"
#include "host/app/Templates.h"
#include "host/core/Exception.h"
#include "host/core/HostLog.h"
#include "host/core/TypeName.h"
#include "host/scene/Scene.h"

#include <QScopedValueRollback>

namespace Quorvane::Utilities {
namespace {

QString AssetName(QString filePath)
{
    if (!filePath.contains("Resources"))
        throw Exception("static property 'FilePath' must contain a Resources folder.");
    if (filePath.contains("Plugins"))
        throw Exception("static property 'FilePath' must not contain a Plugin folder.");
    if (filePath.endsWith(".asset"))
        filePath = filePath.section(u'.', 0, -2);
    return "resources/" + filePath.section("Resources", -1).section(u'/', -1);
}

}

void AssetSlot::Fill(std::shared_ptr<void> instance)
{
    _instance = std::move(instance);
    // What a template made must go before the template engine does.
    Scene::Cleared().Connect(_instance, [this] { std::exchange(_instance, nullptr); });
}

void* AssetSlot::Get(const char* filePath, const std::type_info& type, Loader load, DefaultMaker makeDefault)
{
    if (_instance)
        return _instance.get();
    if (_creatingInstance)
        throw Exception("Instance accessed during creation of instance.");

    const QScopedValueRollback creating(_creatingInstance, true);
    const QString asset = AssetName(QString::fromUtf8(filePath));
    Fill(load(asset));
    if (!_instance) {
        Fill(makeDefault());
        HostLog::Error(
            "The asset '" + asset + "' of " + FullTypeName(type) + " must be created before the app is built.");
    }
    return _instance.get();
}

std::shared_ptr<QObject> AssetSlot::LoadTemplate(const QString& asset)
{
    const QString file = asset + ".qml";
    return Assets::Exists(file) ? Templates::Load(file) : nullptr;
}

std::optional<QByteArray> AssetSlot::ReadJson(const QString& asset)
{
    return Assets::Read(asset + ".json");
}

}
