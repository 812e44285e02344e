/*
 * Both checks match the whole text against a pattern compiled once, at the first call.
 */
#include "app/text/StringValidation.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro::StringValidation {
namespace {

QString EmailPattern()
{
    // Every repetition is possessive, so that no input makes the match backtrack.
    const QString word = R"(\p{L}\p{Mn}\p{Nd}\p{Pc})";
    const QString atom = "[" + word + R"(!#$%&'*+\-/=?^`{|}~]++)";
    // Hyphens may only stand between word characters: "a-b" and "a--b" pass, "-a" and "a-" do not.
    const QString label = "[" + word + "]++(?:-++[" + word + "]++)*+";
    // One number from 0 to 255, leading zeros allowed: "007" passes, "256" does not.
    const QString octet = "(?:25[0-5]|2[0-4][0-9]|[01]?[0-9]{1,2})";
    return QString(R"(^%1(?:\.%1)*+@(?:(?:%2\.)++[a-zA-Z]++|(?:%3\.){3}%3)\z)").arg(atom, label, octet);
}

}

bool IsValidEmail(const QString& text)
{
    static const QRegularExpression pattern(EmailPattern());
    return pattern.match(text).hasMatch();
}

bool IsValidPhoneNumber(const QString& text)
{
    static const QRegularExpression pattern(R"(^\+[1-9]\p{Nd}{6,14}$)");
    return pattern.match(text).hasMatch();
}

}
