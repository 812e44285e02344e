/*
 * Decides from the content type which typed characters a field takes and which keyboard hints it
 * gives. One character is judged against the text already there, not the text as a whole, so a
 * lone "-" passes as a number.
 */
#include "host/fields/ContentType.h"

namespace Quorvane {
namespace {

bool FitsNumber(const QString& text, int position, QChar typed, bool allowsPoint)
{
    // Nothing goes in front of a minus sign: in "-5" at position 0, "3" is refused.
    if (position == 0 && text.startsWith('-'))
        return false;
    return (typed >= '0' && typed <= '9') || (typed == '-' && position == 0)
        || (typed == '.' && allowsPoint && !text.contains('.'));
}

bool Fits(ContentType type, const QString& text, int position, QChar typed)
{
    switch (type) {
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
        return FitsNumber(text, position, typed, type == ContentType::DecimalNumber);
    case ContentType::Name:
        return typed.isLetter() || typed.isMark() || QStringView(u" -.'’").contains(typed);
    case ContentType::EmailAddress:
        return !typed.isSpace() && !(typed == '@' && text.contains('@'));
    case ContentType::PhoneNumber:
        // A phone number has to begin with a plus sign, and takes only digits after it.
        return position == 0 ? typed == '+' && !text.startsWith('+') : typed >= '0' && typed <= '9';
    default:
        return true;
    }
}

}

QChar AcceptCharacter(ContentType type, const QString& text, int position, QChar typed)
{
    // Comes before the test, so a comma typed into "1.5" is refused like a second point.
    if (type == ContentType::DecimalNumber && typed == ',')
        typed = '.';
    return Fits(type, text, position, typed) ? typed : QChar();
}

Qt::InputMethodHints InputMethodHintsOf(ContentType type)
{
    switch (type) {
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
        return Qt::ImhFormattedNumbersOnly;
    case ContentType::EmailAddress:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case ContentType::Password:
        return Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase;
    case ContentType::PhoneNumber:
        return Qt::ImhDialableCharactersOnly;
    default:
        return Qt::ImhNone;
    }
}

}
