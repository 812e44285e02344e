/*
 * Finds sizing functions by name in one map shared by the whole program, nested as assembly, type
 * and method. Register adds to it and Invoke searches it level by level. A failed lookup or a
 * caught exception becomes a log line and a factor of 0, so the caller gets a number either way.
 */
#include "ui/framework/resolution/StaticSizerMethod.h"

#include "host/core/HostLog.h"
#include "host/values/Format.h"
#include "ui/framework/resolution/SveldUiSizer.h"

namespace Quorvane::SveldUi {
namespace {

using Methods = std::map<QString, StaticSizerMethod::Function>;
using Types = std::map<QString, Methods>;

std::map<QString, Types>& Assemblies()
{
    // Filled on the first call with the app's own function, then kept until the program ends.
    static std::map<QString, Types> assemblies{{StaticSizerMethod::AppAssembly,
        Types{{"Quorvane.Veltaro.App.UI.SveldUiSizer",
            Methods{{"VeltaroSpecialSizing", &Veltaro::SveldUiSizer::VeltaroSpecialSizing}}}}}};
    return assemblies;
}

float Fail(const QString& pattern, const auto&... values)
{
    HostLog::Error("Static Sizer Method: " + Format(pattern, values...));
    return 0;
}

}

void StaticSizerMethod::Register(Function function) const
{
    // The index operators create the levels that are missing, and registering the same three names
    // again replaces the earlier function.
    Assemblies()[AssemblyName][TypeName][MethodName] = std::move(function);
}

float StaticSizerMethod::Invoke(const Component* caller, Vector2 optimizedResolution, Vector2 actualResolution,
    float optimizedDpi, float actualDpi) const
{
    // Searches with find, because the index operator would add an empty entry for each misspelt
    // name. Going level by level also lets the message say which name was wrong.
    const auto assembly = Assemblies().find(AssemblyName);
    if (assembly == Assemblies().end())
        return Fail("Assembly with name '{0}' could not be found.", AssemblyName);
    const auto type = assembly->second.find(TypeName);
    if (type == assembly->second.end()) {
        return Fail("Type '{0}' could not be found in assembly '{1}'. Make sure the name contains the full namespace.",
            TypeName, AssemblyName);
    }
    const auto method = type->second.find(MethodName);
    if (method == type->second.end())
        return Fail("Method '{0}' could not be found in '{1}'. It must be public and static.", MethodName, TypeName);
    try {
        return method->second(caller, optimizedResolution, actualResolution, optimizedDpi, actualDpi);
    } catch (const std::exception& error) {
        return Fail(
            "Method '{0}.{1}' was found, but its call failed. It must take all parameters and return a float.\n{2}",
            TypeName, MethodName, error.what());
    }
}

}
