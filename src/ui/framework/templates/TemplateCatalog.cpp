/*
 * Maps each QML file's base name to its asset path, refusing duplicates.
 */
#include "ui/framework/templates/TemplateCatalog.h"

#include "host/app/Assets.h"
#include "host/core/Exception.h"
#include "host/values/Format.h"

#include <QFileInfo>

namespace Quorvane::SveldLayout {

TemplateCatalog::TemplateCatalog(const QString& folder)
{
    for (const QString& asset : Assets::List(folder)) {
        if (!asset.endsWith(".qml"))
            continue;
        // Drops the folder and the last suffix: "menus/Big.Button.qml" gives "Big.Button", so
        // subfolders cannot keep equal names apart.
        const QString id = QFileInfo(asset).completeBaseName();
        if (ContainsKey(id))
            throw Exception(Format("The templates '{0}' and '{1}' have the same id.", AssetOf(id), asset));
        _assets.insert(id, asset);
    }
}

}
