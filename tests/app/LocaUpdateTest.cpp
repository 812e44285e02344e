/*
 * Plays server replies to a request for a newer translation table. Update() offers version 12,
 * waits for one of the two callbacks and returns the version reported with a new table, or nothing
 * when the table stayed.
 */
#include "app/NetworkErrorPopups.h"
#include "app/localization/Loca.h"
#include "support/rest/ApiTest.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

constexpr auto Table = "Key,English [en-US]\ndays,new days";

class LocaUpdateTest : public Api::ApiTest {
protected:
    /// The new version, or none when the table stayed.
    std::optional<qint64> Update(Server::Reply reply)
    {
        SetReply(std::move(reply));
        std::optional<qint64> newVersion;
        int callbacks = 0;
        const auto updated = [&](qint64 version, const QString& csv) {
            EXPECT_EQ(csv, Table);
            newVersion = version;
            ++callbacks;
        };
        Loca::UpdateLocalizationTable(
            updated, [&] { ++callbacks; }, 12);
        // The version belongs to this one request and must not remain in the headers that other
        // requests share.
        EXPECT_FALSE(Api::Configuration::Default()->DefaultHeader().contains("If-None-Match"));
        // Quiet is held around the send alone: the request stays quiet, and others are not.
        EXPECT_FALSE(NetworkErrorPopups::AreQuiet());

        EXPECT_TRUE(Await([&] { return callbacks == 1; }));
        return newVersion;
    }
};

TEST_F(LocaUpdateTest, ANewTableIsImportedWithItsVersion)
{
    // The version comes from the ETag, here 13 from a weak tag; without an ETag it is 0.
    EXPECT_EQ(Update({200, Table, "text/csv", {{"ETag", "W/\"13\""}}}), 13);
    EXPECT_EQ(LastRequest().Header("If-None-Match"), "\"12\"");
    EXPECT_EQ(Loca::Get("days").ToString(), "new days");
    EXPECT_EQ(Update({200, Table, "text/csv"}), 0);
}

TEST_F(LocaUpdateTest, AnyOtherReplyLeavesTheTable)
{
    // 304 means unchanged, so it logs no error, unlike the replies below.
    EXPECT_EQ(Update({304}), std::nullopt);
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());

    // A page instead of a table, an empty body, an error status despite a valid table, and status
    // 0.
    for (const Server::Reply& reply : {Server::Reply{200, "<html>"}, {200}, {404, Table}, {0}}) {
        EXPECT_EQ(Update(reply), std::nullopt);
        EXPECT_TRUE(TakeLog(LogType::Error).join(u'\n').contains(Format("table. status: {0} (", reply.status)));
    }
    EXPECT_EQ(Loca::Get("days").ToString(), "days");
}

}
}
