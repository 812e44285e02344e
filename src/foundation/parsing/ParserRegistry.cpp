/*
 * Keeps at most one parse and one try-parse function per type, and calls them on demand. Access
 * goes through Registered(), which adds the built-in functions at its first call, so they are in
 * place before any others. Values travel as std::any, which the templates in Parser cast back to
 * the wanted type. A parse request for a type without a matching function is logged as an error.
 */
#include "foundation/parsing/ParserRegistry.h"

#include "foundation/parsing/HostParseMethods.h"
#include "foundation/parsing/ParseMethods.h"
#include "foundation/parsing/Parser.h"
#include "host/core/Exception.h"
#include "host/core/TypeName.h"

#include <map>

namespace Quorvane::Utilities::ParserRegistry {
namespace {

struct Methods {
    std::map<std::type_index, ParseMethod> parse;
    std::map<std::type_index, TryParseMethod> tryParse;
};

Methods& Registered()
{
    static Methods methods;
    // The registrations come back here, so they cannot be part of the initialisation above.
    static bool isFilled = false;
    // The flag is set before the registrations run, because they call this function again and
    // would otherwise recurse without end. It stays set, so a built-in function that is
    // unregistered does not come back by itself.
    if (!std::exchange(isFilled, true)) {
        ParseMethods::RegisterCommonSystemTypeParseMethods();
        HostParseMethods::RegisterCommonHostParseMethods();
    }
    return methods;
}

template <class Method>
const Method* Find(const std::map<std::type_index, Method>& methods, const std::type_info& type)
{
    const auto found = methods.find(type);
    // Points into the map, and holds until that entry is erased.
    return found != methods.end() ? &found->second : nullptr;
}

std::vector<std::type_index> TypesOf(const auto& methods)
{
    std::vector<std::type_index> types;
    for (const auto& [type, method] : methods)
        types.push_back(type);
    return types;
}

void Unregister(auto& methods, const char* kind, const std::type_info& type)
{
    if (methods.erase(type) == 0) {
        Parser::Warn(Format(
            R"(tried to unregister {0} of type "{1}". This type was not registered.)", kind, FullTypeName(type)));
    }
}

ParseMethod Generate(const std::type_info& type, TryParseMethod method)
{
    // The closure owns its copy of the try function and of the name, so it keeps working after the
    // try function is unregistered.
    return [name = FullTypeName(type), method = std::move(method)](const QString& text) {
        std::any result;
        if (!method(text, result))
            throw ArgumentException("the given string couldn't be parsed to " + name);
        return result;
    };
}

}

void Register(const std::type_info& type, ParseMethod method)
{
    // try_emplace leaves an existing entry alone, so the first function wins. To replace one,
    // built-in or not, unregister it first.
    if (!Registered().parse.try_emplace(type, std::move(method)).second) {
        Parser::Warn(Format(R"(Trying to add a parse method for tables. There already is a parse method for type )"
                            R"("{0}". only one parseMethod per type allowed)",
            FullTypeName(type)));
    }
}

void Register(const std::type_info& type, TryParseMethod method, bool generateParseMethod)
{
    // The method is copied here, not moved, since the generated parse function may need it below.
    if (!Registered().tryParse.try_emplace(type, method).second) {
        Parser::Warn(Format(R"(Trying to add a try-parse-method for tables. There already is a try-parse-method )"
                            R"(for type "{0}". only one tryParseMethod per type allowed)",
            FullTypeName(type)));
    } else if (generateParseMethod && !Registered().parse.try_emplace(type, Generate(type, std::move(method))).second) {
        throw ArgumentException("There already is a parse method for type " + FullTypeName(type));
    }
}

void UnregisterParseMethod(const std::type_info& type)
{
    Unregister(Registered().parse, "parseMethod", type);
}

void UnregisterTryParseMethod(const std::type_info& type)
{
    Unregister(Registered().tryParse, "tryParseMethod", type);
}

std::vector<std::type_index> ParseTypes()
{
    return TypesOf(Registered().parse);
}

std::vector<std::type_index> TryParseTypes()
{
    return TypesOf(Registered().tryParse);
}

std::any Parse(const std::type_info& type, const QString& text)
{
    if (const auto* parse = Find(Registered().parse, type))
        return (*parse)(text);

    const QString name = FullTypeName(type);
    Parser::Error(Format(R"(Type "{0}" has no parse method registered. default value will be returned.)", name));
    const auto* tryParse = Find(Registered().tryParse, type);
    // A type with just a try function is still parsed, after the error above is logged.
    if (std::any result; tryParse && (*tryParse)(text, result))
        return result;
    Parser::Error(tryParse ? Format("No Parse method and try parse failed for type: {0} with value: {1}", name, text)
                           : "No Parse method for type: " + name);
    // Parser::Parse turns this empty value into T{}.
    return {};
}

std::any ParseLateBound(const std::type_info& type, const QString& text)
{
    const auto* parse = Find(Registered().parse, type);
    // Unlike Parse, this does not fall back on the try function.
    if (!parse) {
        Parser::Error("No Parse Method registered for type: " + FullTypeName(type));
        return {};
    }
    // The warning does not stop anything: the parse follows on every platform.
    Parser::Warn("[iOS problem] Parsing is not possible on iOS for type: " + FullTypeName(type));
    return (*parse)(text);
}

bool TryParse(const std::type_info& type, const QString& text, std::any& result)
{
    if (const auto* tryParse = Find(Registered().tryParse, type))
        return (*tryParse)(text, result);
    Parser::Error(
        Format(R"(Type "{0}" has no tryParseMethod registered. Default value will be used.)", FullTypeName(type)));
    // Here result stays as it came in. Parser::TryParse puts a T{} into it beforehand, so its cast
    // back succeeds even without a function.
    return false;
}

}
