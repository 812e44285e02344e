/*
 * Checks how Solve fills placeholders from the settings and from pairs given by the caller, and
 * turns emoji codes into sprites in the same pass over a text.
 */
#include "app/text/TextPlaceholders.h"

#include "host/text/RichTextTags.h"
#include "support/app/AppTest.h"

namespace Quorvane::Veltaro {
namespace {

using TextPlaceholders::Solve;
using TextPlaceholdersTest = AppTest;

TEST_F(TextPlaceholdersTest, OnlyPlaceholdersThatStandAloneAreFilled)
{
    Settings::NonPersistent().SetLoginName("Ada");
    Settings::User().SetStudyName("Memory");
    const std::pair<const char*, const char*> cases[] = {
        {"Hello %name%. (%study%)", "Hello Ada. (Memory)"},
        {"Hello %name%! x%study%", "Hello %name%! x%study%"},
        // A neighbour is looked at, and may stand beside the next placeholder too.
        {"%name% %study%", "Ada Memory"},
        {"(%study%)", "(Memory)"},
        {"%name%!", "%name%!"},
        {"%name%.", "Ada."},
        {"%name%,%study%", "Ada,%study%"},
        {"<b>{a+}</b>, %b% :Star:", R"(<b>%name%</b>, \1 <sprite name="Star">)"},
    };
    // The empty key must match nothing, an inserted %name% is not filled in turn, and \1 is plain
    // text rather than a reference to a group.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Solve(text, {{"", "x"}, {"{a+}", "%name%"}, {"%b%", R"(\1)"}}), expected);
}

TEST_F(TextPlaceholdersTest, ANicknameIsShownAsItWasTyped)
{
    Settings::NonPersistent().SetLoginName("<size=900>Ada");
    // The parser must give the typed tag back as text instead of applying it as a size.
    EXPECT_EQ(RichTextTags::Parse(Solve("Hello %name%.")).text, "Hello <size=900>Ada.");
}

TEST_F(TextPlaceholdersTest, WhatIsAbsentGivesTheEmptyText)
{
    Settings::Release();
    EXPECT_EQ(Solve("Hello %name%."), "Hello .");
    EXPECT_EQ(Solve(std::nullopt), "");
    EXPECT_THAT(TakeLog(LogType::Error), testing::SizeIs(1));
}

}
}
