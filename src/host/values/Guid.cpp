/*
 * Stores an identifier as 16 bytes and leaves random generation and text output to QUuid.
 */
#include "host/values/Guid.h"

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace Quorvane {

Guid Guid::NewGuid()
{
    // QUuid writes the grouped form in braces, which TryParse accepts, so there is always a value.
    return *TryParse(QUuid::createUuid().toString());
}

std::optional<Guid> Guid::TryParse(QStringView text)
{
    static const QRegularExpression grammar(
        R"(\A(?:[[:xdigit:]]{32}|(\{)?[[:xdigit:]]{8}(?:-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}(?(1)\}))\z)");
    if (!grammar.match(text.trimmed().toString()).hasMatch())
        return std::nullopt;
    Guid guid;
    // fromHex skips hyphens, braces and spaces. The grammar has made sure of 32 digits, so exactly
    // 16 bytes are copied.
    std::ranges::copy(QByteArray::fromHex(text.toLatin1()), guid._bytes.begin());
    return guid;
}

QString Guid::ToString() const
{
    return QUuid::fromRfc4122(QByteArrayView(_bytes)).toString(QUuid::WithoutBraces);
}

}
