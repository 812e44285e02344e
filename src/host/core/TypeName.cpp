/*
 * Turns compiler type names into readable ones, in full or without namespaces and template
 * arguments.
 */
#include "host/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quorvane {

QString FullTypeName(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence free. It is null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const QString text = QString::fromLatin1(name ? name.get() : type.name());

    // Objects made by a template are of a subclass that Qt adds.
    const QLatin1String wrapper("QQmlPrivate::QQmlElement<");
    // "QQmlPrivate::QQmlElement<Quorvane::Toggle>" loses its wrapper and the last bracket, which
    // leaves "Quorvane::Toggle".
    return text.startsWith(wrapper) ? text.sliced(wrapper.size()).chopped(1).trimmed() : text;
}

QString ShortTypeName(const std::type_info& type)
{
    QString name;
    int depth = 0;
    for (const QChar letter : FullTypeName(type)) {
        // Counting "<" before the test and ">" after it drops both brackets. Arguments must go
        // before the split at "::", or "A::B<C::D>" would give "D>" instead of "B".
        depth += letter == u'<';
        if (depth == 0)
            name += letter;
        depth -= letter == u'>';
    }
    return name.section("::", -1);
}

}
