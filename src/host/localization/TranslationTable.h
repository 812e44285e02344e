#pragma once

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace Quorvane {

/// Terms with their translations, as read from comma-separated text:
///
///     Key,Type,Desc,English [en-US],Deutsch [de-DE],$Svenska [sv-SE]
///     btn_ok,Text,Closes a popup,OK,OK,
///     hint[touch],Text,,"Tap here, please",-,
///
/// Type and Desc are optional, and "$" switches a language off. An empty cell is no translation, and "-" the
/// empty one. A word in brackets after a key names a variant of the term.
class TranslationTable {
public:
    struct Language {
        QString name;
        QString code;
        bool isEnabled = true;
    };

    struct Term {
        QString type;
        QString description;
        /// By the language's place in Languages and the variant, which is empty for the plain text.
        std::map<std::pair<int, QString>, QString> translations;
    };

    /// The rows with their cells. A quoted cell may hold commas, line breaks and doubled quotes.
    static std::vector<QStringList> SplitRows(QStringView text);

    /// Adds the text's languages and terms, over those that are there. False, with nothing changed, when it is no
    /// table.
    bool Merge(QStringView text);

    const std::vector<Language>& Languages() const { return _languages; }
    const std::map<QString, Term>& Terms() const { return _terms; }

    /// The plain text stands in for a variant that the term lacks.
    std::optional<QString> Translate(const QString& key, int language, const QString& variant = {}) const;

private:
    struct Columns {
        int type = -1;
        int description = -1;
        /// From the column to the place in Languages.
        std::map<int, int> languages;
    };

    Columns ReadHeader(const QStringList& header);
    int FindOrAddLanguage(QString title);
    void ReadTerm(const QStringList& row, const Columns& columns);

    std::vector<Language> _languages;
    std::map<QString, Term> _terms;
};

}
