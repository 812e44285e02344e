#include "host/localization/TranslationTable.h"

#include <algorithm>

namespace Quorvane {
namespace {

/// "name [word]" gives both, trimmed. Without the brackets the word is empty.
std::pair<QString, QString> SplitOffBrackets(const QString& text)
{
    const qsizetype opening = text.lastIndexOf(u'[');
    if (opening < 0 || !text.endsWith(u']'))
        return {text, {}};
    return {text.first(opening).trimmed(), text.sliced(opening + 1).chopped(1).trimmed()};
}

}

std::vector<QStringList> TranslationTable::SplitRows(QStringView text)
{
    std::vector<QStringList> rows;
    for (qsizetype at = text.startsWith(QChar::ByteOrderMark) ? 1 : 0; at < text.size(); ++at) {
        QStringList& row = rows.emplace_back(1);
        for (bool isQuoted = false; at < text.size() && (isQuoted || text[at] != u'\n'); ++at) {
            if (isQuoted && text.sliced(at).startsWith(uR"("")"))
                row.last() += text[++at];
            else if (text[at] == u'"' && (isQuoted || row.last().isEmpty()))
                isQuoted = !isQuoted;
            else if (text[at] == u',' && !isQuoted)
                row.emplaceBack();
            else
                row.last() += text[at];
        }
    }
    return rows;
}

bool TranslationTable::Merge(QStringView text)
{
    const auto rows = SplitRows(text);
    if (rows.empty() || rows.front().size() < 2 || rows.front().front() != "Key")
        return false;
    const Columns columns = ReadHeader(rows.front());
    std::for_each(rows.begin() + 1, rows.end(), [&](const QStringList& row) { ReadTerm(row, columns); });
    return true;
}

std::optional<QString> TranslationTable::Translate(const QString& key, int language, const QString& variant) const
{
    const auto term = _terms.find(key);
    if (term == _terms.end())
        return std::nullopt;
    for (const QString& wanted : {variant, QString()}) {
        if (const auto found = term->second.translations.find({language, wanted});
            found != term->second.translations.end())
            return found->second;
    }
    return std::nullopt;
}

TranslationTable::Columns TranslationTable::ReadHeader(const QStringList& header)
{
    Columns columns;
    for (int column = 1; column < header.size(); ++column) {
        const QString title = header[column].trimmed();
        if (column <= 2 && title == "Type")
            columns.type = column;
        else if (column <= 2 && (title == "Desc" || title == "Description"))
            columns.description = column;
        else if (!title.isEmpty())
            columns.languages[column] = FindOrAddLanguage(title);
    }
    return columns;
}

int TranslationTable::FindOrAddLanguage(QString title)
{
    Language language;
    language.isEnabled = !title.startsWith(u'$');
    std::tie(language.name, language.code) = SplitOffBrackets(title.remove(0, language.isEnabled ? 0 : 1));

    const auto identity = language.code.isEmpty() ? &Language::name : &Language::code;
    const auto place = std::ranges::find(_languages, language.*identity, identity) - _languages.begin();
    if (place == std::ssize(_languages))
        _languages.push_back(language);
    return static_cast<int>(place);
}

void TranslationTable::ReadTerm(const QStringList& row, const Columns& columns)
{
    auto [key, variant] = SplitOffBrackets(row.front().trimmed().replace(u'\\', u'/'));
    if (key.isEmpty())
        return;
    if (variant == "touch")
        variant = "Touch";

    Term& term = _terms[key];
    term.type = row.value(columns.type, term.type);
    term.description = row.value(columns.description, term.description);
    for (const auto& [column, language] : columns.languages) {
        if (const QString cell = row.value(column); !cell.isEmpty())
            term.translations[{language, variant}] = cell == "-" ? "" : cell;
    }
}

}
