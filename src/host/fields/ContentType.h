#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quorvane {

/// Templates write `ContentType.Password`.
namespace ContentTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ContentType)

/// What an input field is for. It decides which characters can be typed, and which keyboard a phone shows.
enum class ContentType {
    Standard = 0,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    PhoneNumber = 8
};
Q_ENUM_NS(ContentType)
}
using ContentTypes::ContentType;

/// What goes into `text` when a character is typed at `position`; the null character for nothing.
/// A decimal comma becomes a point, which is what the app's numbers are parsed with.
QChar AcceptCharacter(ContentType type, const QString& text, int position, QChar typed);

Qt::InputMethodHints InputMethodHintsOf(ContentType type);

}
