#pragma once

#include <QString>

#include <map>
#include <optional>

namespace Quorvane {

/// The key of a term, translated when it is shown. A text that is no key shows as it stands.
class LocalizedString {
public:
    using Parameters = std::map<QString, QString>;

    LocalizedString() = default;
    LocalizedString(QString term)
        : _term(std::move(term))
    {
    }
    LocalizedString(const char* term)
        : _term(QString::fromUtf8(term))
    {
    }

    /// A text that is already in the reader's language, such as a message of the backend. It is never looked up.
    static LocalizedString Verbatim(QString text);

    const QString& Term() const { return _term; }
    /// The text itself for a verbatim one, else the translation of the term; absent when the term has none.
    std::optional<QString> Translation() const;

    /// The translation in the current language, or else the term.
    QString ToString() const;

    /// Also fills each "{[name]}"; a value that is a key is translated. The last value that is a whole number
    /// chooses among the plural variants: "{[n]} days[plural_One]one day".
    QString ToString(const Parameters& parameters) const;

    bool operator==(const LocalizedString&) const = default;

private:
    QString _term;
    bool _isVerbatim = false;
};

}
