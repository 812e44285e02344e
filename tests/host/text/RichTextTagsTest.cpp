/*
 * Feeds tagged strings to Parse and compares the shown text, the runs of style and the links that
 * come back. Most tests pin down cases by hand. The last one joins random fragments, lays the
 * result out, and checks rules that hold for whatever was drawn.
 */
#include "host/text/RichTextTags.h"

#include "host/text/TextLayout.h"
#include "support/HostTest.h"

#include <random>

namespace Quorvane {
namespace {

using RichTextTags::Parse;

// Looks at the first place where the character is shown, so it must occur in the text.
TextStyle StyleOf(const StyledText& text, QChar character)
{
    return text.RunAt(static_cast<int>(text.text.indexOf(character)))->style;
}

TEST(RichTextTags, ShowsTheTextBetweenTags)
{
    // Tag names ignore case, a closing tag without an opening one vanishes, and CR LF counts as
    // one line break.
    const std::pair<QString, QString> cases[] = {
        {"<B>a</b><i>b</i></u>", "ab"},
        {"a<br>b\r\nc\rd", "a\nb\nc\nd"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<noparse><b></noparse><b>a", "<b>a"},
        {"<sprite name=\"Star\">", QString(QChar::ObjectReplacementCharacter)},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Parse(source).text, shown);
}

TEST(RichTextTags, UnknownAndBrokenTagsStayText)
{
    for (const QString source : {"<img src=\"file:///etc/passwd\">", "<a href=\"https://example.org\">a</a>", "<b",
             "<>", "</>", "<b=1>", "<color=#12>", "<color>", "<size=big>", "<size=nan>", "<size=1e30>", "<align=up>",
             "<font=\"/tmp/a.ttf\">", "<sprite name=\"../icons/info.svg\">", "<sprite name=\"Star\" color=#zz>"})
        EXPECT_EQ(Parse(source), StyledText::Plain(source)) << source.toStdString();
}

TEST(RichTextTags, EachTagEndsOnlyItsOwnEffect)
{
    // Colours nest: the first closing tag brings orange back for d. Bold ends although a colour
    // opened inside it goes on. The font is not closed, so its weight of 500 reaches e.
    const StyledText text = Parse(u"<color=\"orange\"><b>a<#11223344>b</b><size=+8>c</color><font=\"Sans Medium\">d"
                                  "</size></color><indent=15%><line-height=20%><align=right>e");
    EXPECT_EQ(StyleOf(text, 'a'), (TextStyle{.color = QColor(255, 165, 0), .bold = true}));
    EXPECT_EQ(StyleOf(text, 'b'), (TextStyle{.color = QColor(0x11, 0x22, 0x33, 0x44), .bold = true}));
    EXPECT_EQ(StyleOf(text, 'c'), (TextStyle{.color = QColor(0x11, 0x22, 0x33, 0x44), .size = {1, 0, 8}}));
    EXPECT_EQ(StyleOf(text, 'd'), (TextStyle{.color = QColor(255, 165, 0), .size = {1, 0, 8}, .weight = 500}));
    EXPECT_EQ(StyleOf(text, 'e'),
        (TextStyle{.weight = 500, .alignment = HorizontalAlignment::Right, .indent = {0.15f}, .lineHeight = 0.2f}));
}

TEST(RichTextTags, FindsLinksAlsoWhenTheyAreLeftOpen)
{
    // Starts count shown characters: "See " gives 4, 9 more and the comma with its space give 15,
    // then "one" gives 18.
    EXPECT_EQ(Parse(u"See <link=\"terms\">the <b>terms</b></link>, <link=a>one<link=b>two").links,
        (std::vector<TextLink>{{"terms", "the terms", 4}, {"a", "one", 15}, {"b", "two", 18}}));
}

TEST(RichTextTags, AnyMixOfFragmentsParsesLaysOutAndCanBeEscaped)
{
    // Unfinished pieces can join up, as the opening of a size tag, "50%" and ">" do. One entry is
    // half a surrogate pair.
    const QStringList fragments{"<", ">", "/", "=", "\"", " ", "\n", "\t", "word", "שלום", "😀", QChar(0xd83d), QChar(0),
        "<b>", "</b>", "<size=", "<size=9999%>", "<size=-500>", "</size>", "<indent=", "<indent=300%>", "<indent=9>",
        "</indent>", "50%", "<line-height=0%>", "<align=flush>", "<link=x>", "</link>", "<noparse>", "</noparse>",
        "<sprite name=\"Star\">", "<br>"};
    // The fixed seed draws the same sources on every run.
    std::mt19937 random(1);
    for (int round = 0; round < 1000; ++round) {
        QString source;
        for (unsigned count = random() % 16; count > 0; --count)
            source += fragments[random() % fragments.size()];
        SCOPED_TRACE(source.toStdString());

        const StyledText text = Parse(source);
        const TextLayout layout(text, {}, static_cast<float>(random() % 400));
        int covered = 0;
        for (const TextRun& run : text.runs) {
            // Each run has to start where the one before ended, without gap or overlap.
            ASSERT_EQ(std::exchange(covered, run.End()), run.start);
            ASSERT_GT(run.length, 0);
            ASSERT_TRUE(run.sprite.isEmpty() || !layout.Spans(run.start, 1).empty());
            for (const TextLayout::Span& span : layout.Spans(run.start, run.length))
                ASSERT_TRUE(std::isfinite(span.rect.right()));
        }
        ASSERT_EQ(covered, text.text.size());
        ASSERT_EQ(Parse(RichTextTags::Escape(source)), StyledText::Plain(source));
    }
}

}
}
