/*
 * Parses an enumerator list into names and numbers, which the lookups then search in declared
 * order.
 */
#include "host/core/Enum.h"

#include "host/core/Exception.h"

#include <QStringList>

#include <algorithm>

namespace Quorvane {

EnumInfo::EnumInfo(const char* name, const char* members)
    : _name(QString::fromLatin1(name))
{
    // "A, B = 5, C" gives 0, 5 and 6: a literal resets the count, and each member advances it.
    int next = 0;
    for (const QString& member : QString::fromLatin1(members).remove(u' ').split(u',', Qt::SkipEmptyParts)) {
        bool isNumber = true;
        if (member.contains(u'='))
            next = member.section(u'=', 1).toInt(&isNumber);
        // Hexadecimal literals and names of other members end here, since toInt reads base ten.
        if (!isNumber)
            throw ArgumentException(_name + ": " + member + " needs a decimal literal.");
        _members.push_back({member.section(u'=', 0, 0), next++});
    }
}

bool EnumInfo::IsDefined(int value) const
{
    return std::ranges::find(_members, value, &Member::value) != _members.end();
}

QString EnumInfo::NameOf(int value) const
{
    // Where members share a number, the first declared gives the name.
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found != _members.end() ? found->name : QString::number(value);
}

std::optional<int> EnumInfo::ValueOf(QStringView name, Qt::CaseSensitivity sensitivity) const
{
    for (const Member& member : _members) {
        if (name.compare(member.name, sensitivity) == 0)
            return member.value;
    }
    return std::nullopt;
}

}
