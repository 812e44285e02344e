#pragma once

#include "foundation/Namespace.h"

#include <QString>

#include <any>
#include <functional>
#include <typeindex>
#include <vector>

/// The functions behind Parser, at most one of each kind for a type, with the values' types erased.
namespace Quorvane::Utilities::ParserRegistry {

using ParseMethod = std::function<std::any(const QString&)>;
/// Sets `result` also when it fails.
using TryParseMethod = std::function<bool(const QString&, std::any& result)>;

void Register(const std::type_info& type, ParseMethod method);
void Register(const std::type_info& type, TryParseMethod method, bool generateParseMethod);
void UnregisterParseMethod(const std::type_info& type);
void UnregisterTryParseMethod(const std::type_info& type);
std::vector<std::type_index> ParseTypes();
std::vector<std::type_index> TryParseTypes();

/// These log what is missing, and then give no value.
std::any Parse(const std::type_info& type, const QString& text);
std::any ParseLateBound(const std::type_info& type, const QString& text);
bool TryParse(const std::type_info& type, const QString& text, std::any& result);

}
