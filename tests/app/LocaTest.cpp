/*
 * Tests translation from the CSV table to the shown text: importing, choosing a language, filling
 * parameters and plurals, and formatting by culture. Most tests import a small table or use the
 * built-in one and then compare what Loca returns. The last test reads the shipped translation
 * files themselves, so a mistake in a translation fails here too.
 */
#include "app/localization/Loca.h"

#include "host/app/Assets.h"
#include "host/app/Device.h"
#include "host/localization/PluralRules.h"
#include "host/scene/Scene.h"
#include "support/HostTest.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

#include <ranges>
#include <set>

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

using LocaTest = HostTest;

QString Shown(const QString& key)
{
    return Loca::Get(key).ToString();
}

TEST_F(LocaTest, ImportReadsEveryFormOfCell)
{
    // Columns are found by their headings, so Description may stand before Type. The first key is
    // trimmed and its backslash becomes a slash; its quoted cell holds doubled quotes and a line
    // break. An empty cell shows the key, while "-" stands for an intended empty text. The quote
    // after 5 belongs to the text, as its cell does not begin with one.
    ASSERT_TRUE(Loca::ImportLocalizationTable("Key,Description,Type,$Svenska [sv-SE],,English [en-US]\n"
                                              " a\\b ,Note,Text,x,x,\"One, \"\"two\"\"\nthree\"\n"
                                              "\n"
                                              "absent,,,x,x,\n"
                                              "empty,,,x,x,-\n"
                                              "short\n"
                                              "hint[touch],,,,,Tap\n"
                                              "hint,,,,,Click a 5\" box"));
    EXPECT_EQ(Shown("a/b"), "One, \"two\"\nthree");
    EXPECT_EQ(Localization::Table().Terms().at("a/b").description, "Note");
    EXPECT_EQ(Shown("absent"), "absent");
    EXPECT_EQ(Shown("empty"), "");
    EXPECT_EQ(Shown("short"), "short");
    EXPECT_EQ(Localization::Translate("days"), std::nullopt) << "the built-in terms are replaced";

    const QScopedValueRollback kind(Device::Current().kind, DeviceKind::Desktop);
    EXPECT_EQ(Shown("hint"), "Click a 5\" box");
    // The "[touch]" variant wins on a handheld; a key without one keeps its common text.
    Device::Current().kind = DeviceKind::Handheld;
    EXPECT_EQ(Shown("hint"), "Tap");
    EXPECT_EQ(Shown("empty"), "");

    // The heading with $ does not offer its language, so choosing it changes nothing.
    Loca::SetCurrentLanguageCode("sv-SE");
    EXPECT_EQ(Loca::CurrentLanguageCode(), "en-US");
}

TEST_F(LocaTest, WhatIsNoTableChangesNothing)
{
    Loca::SetCurrentLanguageCode("de-DE");
    for (const char* text :
        {"", "Key\na", "Key,Type,Desc\na,b,c", "<html>Sign in, please</html>", "key,English [en-US]"}) {
        EXPECT_FALSE(Loca::ImportLocalizationTable(text)) << text;
        EXPECT_EQ(Shown("days"), "Tage");
    }
}

TEST_F(LocaTest, TheChosenLanguageOutlivesARestartAndATableThatLacksIt)
{
    const QString table = "Key,English [en-US],Svenska [sv-SE]\r\nyes,Yes,Ja";
    // Austrian German is not in the table, so the German that is there gets chosen.
    QLocale::setDefault(QLocale("de-AT"));
    EXPECT_EQ(Loca::CurrentLanguageCode(), "de-DE");

    Loca::ImportLocalizationTable(table);
    Loca::SetCurrentLanguageCode("sv-SE");
    // The table has no French, so this call leaves Swedish chosen.
    Loca::SetCurrentLanguageCode("fr-FR");
    EXPECT_EQ(Shown("yes"), "Ja");

    // Back on the built-in table, which lacks Swedish, German is shown, but the choice is
    // remembered and returns with the table that has it.
    Scene::Clear();
    EXPECT_EQ(Loca::GetLanguageName(Loca::CurrentLanguageCode()).ToString(), "Deutsch");
    Loca::ImportLocalizationTable(table);
    EXPECT_EQ(Loca::Culture().Name(), "sv-SE");
}

TEST_F(LocaTest, ParametersAreFilledOnceAndChooseThePlural)
{
    Loca::SetCurrentLanguageCode("de-DE");
    // The value "days" is itself a key and gets translated. The value of "echo" holds
    // placeholders, which must stay as they are: filled text is not filled again.
    const LocalizedString::Parameters values{{"one", "1"}, {"two", "2"}, {"term", "days"}, {"echo", "{[echo]}{[one]}"}};
    // Unknown names and unpaired brackets stay in the text. The part before the first plural
    // marker is the general form; 1 selects "a cat", whereas 1, 2 and 1 together keep "cats".
    const std::pair<const char*, const char*> cases[] = {
        {"{[one]} {[#two]} {[one]} {[term]}", "1 2 1 Tage"},
        {"]} {[none]} {[a {[one]} {[", "]} {[none]} {[a 1 {["},
        {"{[echo]} {[echo]}", "{[echo]}{[one]} {[echo]}{[one]}"},
        {"{[one]} cats[plural_one]a cat[plural_Few]few", "a cat"},
        {"{[one]}/{[two]}/{[one]} cats[plural_One]a cat", "1/2/1 cats"},
        {"[plural_One]a cat[plural_Plural]{[two]} cats", "2 cats"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Loca::Get(text, values).Term(), expected);
}

TEST_F(LocaTest, PluralRulesFollowTheLanguage)
{
    using enum PluralCategory;
    // Russian goes by the last digits: 21 is One like 1, but 112 is Many because it ends in 12.
    // Polish keeps One for 1 itself, so 21 is Many. Arabic looks at the last two digits: 103
    // counts like 3.
    const std::tuple<const char*, int, PluralCategory> cases[] = {{"en-US", 0, Plural}, {"de-DE", -1, One},
        {"fr-FR", 0, One}, {"ja-JP", 1, Plural}, {"ru", 21, One}, {"ru", 112, Many}, {"pl", 21, Many}, {"pl", 22, Few},
        {"cs", 22, Plural}, {"ar", 0, Zero}, {"ar", 2, Two}, {"ar", 103, Few}, {"ar", 11, Many}, {"ar", 100, Plural}};
    for (const auto& [language, number, expected] : cases)
        EXPECT_EQ(PluralCategoryOf(number, language), expected) << language << ' ' << number;
}

TEST_F(LocaTest, FindTermsFiltersAndSorts)
{
    Loca::ImportLocalizationTable(
        "Key,English [en-US]\nfaq_010_q,x\nfaq_B_q,x\nfaq_001_q,x\nfaq_a_q,x\nfaq_002_q,\nfaq_003_a,x");
    // The 3 keeps keys with three characters between prefix and suffix, and true drops
    // "faq_002_q", which has no text. The second search keeps both kinds and sorts without regard
    // to case, a before B.
    EXPECT_THAT(Loca::FindTerms("faq_", "_q", 3, true), ElementsAre("faq_001_q", "faq_010_q"));
    EXPECT_THAT(
        Loca::FindTerms({}, "_q", false), ElementsAre("faq_001_q", "faq_002_q", "faq_010_q", "faq_a_q", "faq_B_q"));
}

TEST_F(LocaTest, CulturesWriteDatesTheirOwnWay)
{
    const DateTime time(2024, 3, 5, 14, 7, 9);
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "Tuesday, March 5, 2024|3/5/2024|March 5|March 2024|2:07:09 PM|2:07 PM"},
        {"de-DE", "Dienstag, 5. März 2024|05.03.2024|5. März|März 2024|14:07:09|14:07"},
        {"es-ES", "martes, 5 de marzo de 2024|5/3/2024|5 de marzo|marzo de 2024|14:07:09|14:07"},
        {"nonsense", "Tuesday, 05 March 2024|03/05/2024|March 05|2024 March|14:07:09|14:07"},
    };
    for (const auto& [code, expected] : cases) {
        QStringList texts;
        for (const char* pattern : {"D", "d", "M", "Y", "T", "t"})
            texts += Culture(code).Format(time, pattern);
        // simplified() turns special spaces, such as a narrow one before PM, into plain ones.
        EXPECT_EQ(texts.join(u'|').simplified(), QString(expected));
    }
    EXPECT_TRUE(Culture("en-US").LongTimePattern().endsWith("tt"));
    EXPECT_EQ(Culture("de-DE").Format(2.5f), "2,5");
}

std::set<QString> PlaceholdersIn(const QString& text)
{
    // Matches three kinds: "{[name]}", "%name%" and "{0}". As a set, "{0} of {1}" equals "{1} von
    // {0}", so a translation may reorder them.
    static const QRegularExpression placeholder(R"(\{\[[^\]]*\]\}|%\w+%|\{\d\})");
    std::set<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(BuiltInTable, EveryKeyStandsOnceWithTheSamePlaceholdersAndTypographicApostrophesInBothLanguages)
{
    static const QRegularExpression tag("<[^>]*>");
    std::map<QString, QString> fileOfKey;
    for (const QString& file : Assets::List("translations")) {
        const auto rows = TranslationTable::SplitRows(QString::fromUtf8(*Assets::Read(file)));
        ASSERT_EQ(rows.at(0).join(u','), "Key,Type,Desc,English [en-US],Deutsch [de-DE]") << qPrintable(file);
        for (const QStringList& row : rows | std::views::drop(1)) {
            SCOPED_TRACE(qPrintable(file + ": " + row[0]));
            ASSERT_EQ(row.size(), 5);
            // The map spans all files, so a key repeated in another file fails too, and the
            // message names the first.
            EXPECT_TRUE(fileOfKey.emplace(row[0], file).second) << "also in " << qPrintable(fileOfKey[row[0]]);
            EXPECT_THAT(row.sliced(3), Each(Ne("")));
            EXPECT_EQ(PlaceholdersIn(row[3]), PlaceholdersIn(row[4]));
            for (const QString& text : row.sliced(3))
                EXPECT_FALSE(QString(text).remove(tag).contains('\'')) << qPrintable(text);
        }
    }
    // Without any file the loops would check nothing and pass.
    EXPECT_FALSE(fileOfKey.empty());
}

}
}
