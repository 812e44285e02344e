/*
 * Opens the adviser from the home screen and checks it against an account at the test server:
 * bookmarks lead to articles, can be removed there, and are sent again after a refused try. The
 * bookmarks are set at the server first, because the app is started only afterwards.
 */
#include "host/localization/Localization.h"
#include "journeys/HomeJourney.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

constexpr auto Names = "companion_memory_names__topic";
constexpr auto Naps = "companion_sleep_naps__topic";

class AdviserTest : public HomeJourney {
protected:
    void OpenAdviser(const std::vector<QString>& bookmarks)
    {
        BeCitizen();
        server.Change(account, [&](Server::Account& known) { known.bookmarks = bookmarks; });
        StartAtHome();
        robot->Tap("adviser_short_text");
    }
};

TEST_F(AdviserTest, BookmarksLeadToArticlesWhoseSectionsUnfold)
{
    OpenAdviser({Names, "companion_sleep_withdrawn__topic", Naps});
    robot->WaitFor(Naps);
    // Three bookmarks make two items and the one separator between them: the withdrawn topic is
    // left out of the list.
    EXPECT_THAT(Target::Content("LinkListItem").FindAll(), SizeIs(2));
    EXPECT_THAT(Target::Content("TinySeparator").FindAll(), SizeIs(1));

    robot->Tap(Names);
    // Only what follows the first '~' is folded away at first: of "a~b" this is "b".
    const Target rest = Target::Text(Localization::Translate("companion_memory_names_specifications")->section('~', 1));
    robot->WaitFor("references");
    EXPECT_FALSE(Robot::Sees(rest));
    robot->Tap("learn_more");
    robot->WaitFor(rest);
    EXPECT_FALSE(Robot::Sees("learn_more"));
    robot->Tap("btn_remove_from_bookmarks");
    robot->WaitFor("btn_remember");
    GoBack();

    robot->Tap(Naps);
    robot->WaitFor("specifications");
    EXPECT_FALSE(Robot::Sees("learn_more"));
    EXPECT_FALSE(Robot::Sees("references"));
    robot->Tap("btn_remove_from_bookmarks");
    GoBack();
    robot->WaitFor("remembered_topics_text_none");
}

TEST_F(AdviserTest, AFailedBookmarkIsAskedForAgainByTheNextTap)
{
    OpenAdviser({});
    robot->Tap("companion_memory_title");
    robot->Tap(Names);
    // The fault holds for one request, so the second tap on the same button gets through.
    server.Https().Inject(Fault::Fail(400, R"({"errors": []})").On("POST .*/bookmarks").Times(1));
    for (const char* button : {"btn_remember", "btn_ok", "btn_remember"})
        robot->Tap(button);
    robot->WaitFor("btn_remove_from_bookmarks");
    EXPECT_THAT(server.AccountOf(account).bookmarks, ElementsAre(Names));
}

}
}
