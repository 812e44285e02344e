#pragma once

#include <QRegularExpression>

#include <functional>
#include <optional>

namespace Quorvane::Veltaro {

/// Finds codes that stand alone in a text: between its ends, white space, tags, brackets, quotes or punctuation.
class WordPattern {
public:
    /// Gets the name of the group that matched and the whole match. Without an answer the match stays.
    using Replacer = std::function<std::optional<QString>(const QString& group, const QString& match)>;

    /// Each alternative is a named group.
    explicit WordPattern(const QStringList& alternatives);

    QString Replace(const QString& text, const Replacer& replacer) const;

private:
    QRegularExpression _regex;
};

}
