#pragma once

#include <QString>

/// Where the app keeps its files between runs.
namespace Quorvane::DataFolder {

/// Below the user's folder for application data, unless another was set. It need not exist yet.
QString Path();
/// The path of a file in it.
QString Path(const QString& name);
/// Call it before anything reads or writes.
void Set(const QString& path);

}

/// Where the key store keeps its key: apart from the data, so that a copy of those tells no secret.
namespace Quorvane::ConfigFolder {

/// Below the user's configuration folder, unless another was set. It need not exist yet.
QString Path();
void Set(const QString& path);

}
