#pragma once

#include "ui/framework/Namespace.h"

#include <QMap>
#include <QStringList>

namespace Quorvane::SveldLayout {

/// The QML files in one folder of the assets and its subfolders. A template's id is the name of its file.
class TemplateCatalog {
public:
    /// Raises when two files have the same name.
    explicit TemplateCatalog(const QString& folder);

    bool ContainsKey(const QString& id) const { return _assets.contains(id); }
    QStringList Keys() const { return _assets.keys(); }
    QString AssetOf(const QString& id) const { return _assets.value(id); }

private:
    QMap<QString, QString> _assets;
};

}
