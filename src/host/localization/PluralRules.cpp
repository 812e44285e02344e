#include "host/localization/PluralRules.h"

#include <QStringList>

namespace Quorvane {
namespace {

using enum PluralCategory;

bool EndsInTwoToFour(qint64 count)
{
    return count % 10 >= 2 && count % 10 <= 4 && count % 100 / 10 != 1;
}

PluralCategory Arabic(qint64 count)
{
    if (count <= 2)
        return count == 0 ? Zero : count == 1 ? One : Two;
    return count % 100 <= 2 ? Plural : count % 100 <= 10 ? Few : Many;
}

}

PluralCategory PluralCategoryOf(int number, const QString& languageCode)
{
    const qint64 count = std::abs(qint64{number});
    const QString language = languageCode.section(u'-', 0, 0).toLower();
    const auto isAmong = [&language](const QStringList& languages) { return languages.contains(language); };

    if (isAmong({"id", "ja", "ko", "th", "vi", "zh"}))
        return Plural;
    if (isAmong({"fa", "fr", "hi"}) || languageCode == "pt-BR")
        return count <= 1 ? One : Plural;
    if (isAmong({"be", "ru", "uk"}))
        return count % 10 == 1 && count % 100 != 11 ? One : EndsInTwoToFour(count) ? Few : Many;
    if (language == "ar")
        return Arabic(count);
    if (count == 1)
        return One;
    if (language == "pl")
        return EndsInTwoToFour(count) ? Few : Many;
    return isAmong({"cs", "sk"}) && count >= 2 && count <= 4 ? Few : Plural;
}

}
