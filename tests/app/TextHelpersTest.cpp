/*
 * Checks the helpers that prepare text for display or judge what was typed: emoji codes turned
 * into sprite tags, remaining times, shortening, and the validation of e-mail addresses and phone
 * numbers. The emoji tests go from the tag back through the rich text parser, or load a small
 * mapping of their own in place of the shared instance.
 */
#include "app/text/Emojis.h"
#include "app/text/Extensions.h"
#include "app/text/StringValidation.h"
#include "host/text/RichTextTags.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro {
namespace {

using TextHelpersTest = HostTest;

TEST_F(TextHelpersTest, EveryEmojiHasASpriteThatRichTextKnows)
{
    for (const Emoji emoji : EnumValues<Emoji>()) {
        // None has no sprite of its own and borrows that of Question.
        const QString expected = EnumName(emoji == Emoji::None ? Emoji::Question : emoji);
        for (const QString& tag : {Emojis::Get(emoji), Emojis::Get(emoji, Color::Magenta())})
            EXPECT_EQ(RichTextTags::Parse(tag).runs.at(0).sprite, expected);
    }
    EXPECT_EQ(Emojis::InsertEmojis(":de-DE:"), Emojis::Get(Emoji::FlagGermany));
}

TEST_F(TextHelpersTest, OnlyEmojiCodesThatStandAloneAreReplaced)
{
    const auto emojis = std::make_shared<Emojis>();
    // An emoji can be written by its name, its sprite name or an alias, so :Star:, :s: and *+ all
    // give the sprite s.
    emojis->Load(R"({"mapping": {"Star": {"spriteName": "s", "aliases": ["*+"]}, "Trash": {"spriteName": "t"}}})");
    Emojis::ReplaceInstance(emojis);

    EXPECT_EQ(Emojis::InsertEmojis(":Star:, (:s:) <b>*+</b> :Trash:"),
        R"(<sprite name="s">, (<sprite name="s">) <b><sprite name="s"></b> <sprite name="t">)");
    // Nothing is replaced here: a letter stands before the first code, an exclamation mark follows
    // the second, and the third is unknown. The Try form reports that as no value.
    EXPECT_EQ(Emojis::TryInsertEmojis("a:Star: :Star:! :Moon:  ."), std::nullopt);
    EXPECT_EQ(Emojis::InsertEmojis(":s: :Trash:"), R"(<sprite name="s"> <sprite name="t">)");
}

TEST_F(TextHelpersTest, RemainingTimesGrowCoarser)
{
    // Negative spans show as zero. From two hours on only hours are shown, and from a day on days
    // and hours, even when the hours are 0.
    const std::pair<TimeSpan, const char*> cases[] = {{{0, 0, -1}, "00:00:00"}, {{1, 5, 9}, "01:05:09"},
        {{2, 0, 0}, "2 hours"}, {{26, 0, 0}, "1 day, 2 hours"}, {{49, 0, 0}, "2 days, 1 hour"},
        {{72, 0, 0}, "3 days, 0 hours"}};
    for (const auto& [span, expected] : cases)
        EXPECT_EQ(Extensions::ToSimpleLocalizedString(span), expected);
}

TEST_F(TextHelpersTest, IsBetweenExcludesItsEndsAndCrossesMidnight)
{
    const auto isBetween = [](int hour, int start, int end) {
        return Extensions::IsBetween({hour, 0, 0}, {start, 0, 0}, {end, 0, 0});
    };
    EXPECT_TRUE(isBetween(23, 22, 6) && isBetween(5, 22, 6) && isBetween(7, 6, 22));
    EXPECT_FALSE(isBetween(22, 22, 6) || isBetween(12, 22, 6) || isBetween(22, 6, 22));
}

TEST_F(TextHelpersTest, ShortenCutsAtASeparator)
{
    // The limit of 5 moves back to the last separator. In " abcdefg hi j" that would leave
    // nothing, so the cut moves on to the next one, and text without a separator stays whole.
    const std::pair<const char*, const char*> cases[] = {{"ab cd", "ab cd"}, {"ab cd ef", "ab cd"}, {"ab cdef", "ab"},
        {" abcdefg hi j", " abcdefg"}, {"abcdefgh", "abcdefgh"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Extensions::Shorten(text, 5, u' '), expected);
}

TEST_F(TextHelpersTest, AddressesAndPhoneNumbersAreValidated)
{
    for (const char* good : {"a@b.de", "jörg.o'neil+%1@my--host.example.org", "a@192.168.0.255"})
        EXPECT_TRUE(StringValidation::IsValidEmail(good)) << good;
    for (const char* bad : {"", "a b@c.de", "a@@b.de", "a@b", "a@b.de.", "a..b@c.de", "a@b-.de", "a@b.de\n", "a@200",
             "a@1@2@3@4", "a@1.2.3.256"})
        EXPECT_FALSE(StringValidation::IsValidEmail(bad)) << bad;
    EXPECT_FALSE(StringValidation::IsValidEmail("a@" + QString(5000, u'a') + "!"));

    // A number needs a plus, a first digit other than 0, and 7 to 15 digits in all.
    for (const char* good : {"+4912345", "+491234567890123"})
        EXPECT_TRUE(StringValidation::IsValidPhoneNumber(good)) << good;
    for (const char* bad : {"4912345678", "+0912345678", "+491234", "+4912345678901234", "+49 1234567"})
        EXPECT_FALSE(StringValidation::IsValidPhoneNumber(bad)) << bad;
}

}
}
