/*
 * Keeps one chosen path for each folder and works out the result at each call, so a string
 * obtained before Set still names the earlier folder.
 */
#include "host/files/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace Quorvane {
namespace {

QString dataFolder;
QString configFolder;

QString ChosenOr(const QString& chosen, QStandardPaths::StandardLocation usual)
{
    return chosen.isEmpty() ? QStandardPaths::writableLocation(usual) + "/veltaro" : chosen;
}

}

QString DataFolder::Path()
{
    return ChosenOr(dataFolder, QStandardPaths::GenericDataLocation);
}

QString DataFolder::Path(const QString& name)
{
    return Path() + u'/' + name;
}

void DataFolder::Set(const QString& path)
{
    // Made absolute at once, so a later change of the working folder does not move it.
    dataFolder = QDir(path).absolutePath();
}

QString ConfigFolder::Path()
{
    return ChosenOr(configFolder, QStandardPaths::GenericConfigLocation);
}

void ConfigFolder::Set(const QString& path)
{
    configFolder = QDir(path).absolutePath();
}

}
