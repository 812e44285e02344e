#pragma once

#include <QString>

#include <typeinfo>

namespace Quorvane {

QString FullTypeName(const std::type_info& type);

/// Without namespaces and template arguments.
QString ShortTypeName(const std::type_info& type);

}
