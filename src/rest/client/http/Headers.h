#pragma once

#include <QString>

#include <map>

namespace Quorvane::Veltaro::Api {

struct IgnoringCase {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// One value a name; names match whatever their case.
using Headers = std::map<QString, QString, IgnoringCase>;

}
