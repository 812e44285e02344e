/*
 * Exercises the desktop device services on temporary files, loopback sockets and the frame loop.
 * The key store tests encrypt and decrypt with a strict mock as callback, which turns an
 * unexpected failure report into a failed test. The network tests listen on a free local port and
 * run frames until a ping or a probe has its outcome, then a few more to catch what should not
 * follow. The remaining tests cover services the desktop cannot offer and the name of the time
 * zone.
 */
#include "host/device/DeviceServices.h"

#include "host/core/Exception.h"
#include "host/device/TcpProbe.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/values/WallClock.h"
#include "support/HostTest.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include <sys/socket.h>

namespace Quorvane {
namespace {

struct Failures : EncryptionFailedCallback {
    MOCK_METHOD(void, OnEncryptionFail, (int, const QString&), (override));
    MOCK_METHOD(void, OnDecryptionFail, (int, const QString&), (override));
};

class DeviceServicesTest : public HostTest {
protected:
    DeviceServices desktop;
    testing::StrictMock<Failures> failures;
};

TEST_F(DeviceServicesTest, KeyStoreKeepsItsKeyPrivateAndApartFromTheData)
{
    const QByteArray encrypted = desktop.keyStore->EncryptBytes("secret", &failures).value();
    EXPECT_FALSE(encrypted.contains("secret"));
    // Encrypting the same text again must give other bytes, so equal secrets cannot be told by
    // comparing what is stored.
    EXPECT_NE(desktop.keyStore->EncryptBytes("secret", &failures), encrypted);
    // Another instance decrypts it, so the key has to outlive the object that first used it.
    EXPECT_EQ(DeviceServices().keyStore->DecryptBytes(encrypted, &failures), "secret");

    const QStringList files = Files::List(temporaryFolder.path());
    ASSERT_THAT(files, testing::ElementsAre(ConfigFolder::Path() + "/keystore.key"));
    EXPECT_FALSE(QFileInfo(files[0]).permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(DeviceServicesTest, KeyStoreRefusesEveryChangedOrShortenedInput)
{
    const QByteArray encrypted = desktop.keyStore->EncryptBytes("secret", &failures).value();
    // Each position is tried twice, once with a flipped bit and once with the input cut there, so
    // 40 encrypted bytes would give 80 reports. The cut at 0 covers empty input.
    EXPECT_CALL(failures, OnDecryptionFail).Times(2 * encrypted.size());
    for (qsizetype at = 0; at < encrypted.size(); ++at) {
        QByteArray changed = encrypted;
        changed[at] ^= 1;
        EXPECT_EQ(desktop.keyStore->DecryptBytes(changed, &failures), std::nullopt);
        EXPECT_EQ(desktop.keyStore->DecryptBytes(encrypted.first(at), &failures), std::nullopt);
    }
}

TEST_F(DeviceServicesTest, KeyStoreReportsThatItCannotKeepAKey)
{
    // With a plain file under the folder's name, the key file cannot be created. Encryption must
    // then fail with a report, as data encrypted with an unsaved key could not be read again.
    Files::Write(ConfigFolder::Path(), "a file in the folder's place");
    EXPECT_CALL(failures, OnEncryptionFail(static_cast<int>(EncryptionExceptions::IOException), testing::_));
    EXPECT_EQ(desktop.keyStore->EncryptBytes("secret", &failures), std::nullopt);
}

TEST_F(DeviceServicesTest, OnlyAnAcceptedConnectionAnswersAPing)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The server is bound to a single loopback address, so the same port on the neighbouring one
    // has no listener and refuses.
    const auto refused = desktop.pinger->Start(Format("https://127.0.0.2:{0}", server.serverPort()));
    const auto accepted = desktop.pinger->Start(Format("https://127.0.0.1:{0}/api", server.serverPort()));
    EXPECT_TRUE(Await([&] { return accepted->IsDone(); }));
    // The refusal may arrive later than the accepted connection, so it gets a few more frames in
    // which it could wrongly end the ping.
    Frames(5);
    EXPECT_FALSE(refused->IsDone());
}

/// A probe is one connection, whatever the peer does with it: one that resets each connection as it takes it, one
/// that takes it and says nothing, one that greets it.
TEST_F(DeviceServicesTest, AProbeIsOneConnectionThatTellsWhatThePeerDidWithIt)
{
    enum class Peer { Resets, IsSilent, Greets };
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int accepted = 0;
    Peer peer = Peer::Resets;
    // Holds the sockets open for as long as the test runs. It is declared after the server, which
    // is their parent, so they are deleted first and not a second time by the server.
    std::vector<std::unique_ptr<QTcpSocket>> kept;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* taken = server.nextPendingConnection()) {
            ++accepted;
            if (peer == Peer::Resets) {
                // Lingering for zero seconds makes the close send a reset instead of an orderly
                // end. It has to be set before the delete, which closes the socket.
                const linger abrupt{.l_onoff = 1, .l_linger = 0};
                setsockopt(int(taken->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
                delete taken;
                continue;
            }
            if (peer == Peer::Greets)
                taken->write("\x16");
            kept.emplace_back(taken);
        }
    });
    using Outcome = TcpProbe::Outcome;
    // The silent peer appears twice: it fails a probe that waits for a greeting, once the 500
    // milliseconds are over, but satisfies one that asks only for a connection.
    const struct {
        Peer peer;
        TcpProbe::Until until;
        Outcome outcome;
    } cases[] = {
        {Peer::Resets, TcpProbe::Until::Greeted, Outcome::Reset},
        {Peer::IsSilent, TcpProbe::Until::Greeted, Outcome::Failed},
        {Peer::Greets, TcpProbe::Until::Greeted, Outcome::Held},
        {Peer::IsSilent, TcpProbe::Until::Connected, Outcome::Held},
    };
    for (const auto& each : cases) {
        peer = each.peer;
        accepted = 0;
        std::optional<Outcome> outcome;
        TcpProbe probe("127.0.0.1", server.serverPort(), each.until, std::chrono::milliseconds(500),
            [&](Outcome met) { outcome = met; });
        ASSERT_TRUE(Await([&] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, each.outcome) << int(each.peer);
        // A repeated attempt, for example after the reset, would show up in these frames as a
        // second accepted connection.
        Frames(5);
        EXPECT_EQ(accepted, 1) << int(each.peer);
    }

    // One whose time has run out before it began opens nothing.
    accepted = 0;
    std::optional<Outcome> late;
    TcpProbe none("127.0.0.1", server.serverPort(), TcpProbe::Until::Greeted, std::chrono::milliseconds(0),
        [&](Outcome met) { late = met; });
    ASSERT_TRUE(Await([&] { return late.has_value(); }));
    Frames(5);
    EXPECT_EQ(*late, Outcome::Failed);
    EXPECT_EQ(accepted, 0);

    // A ping that is reset has been answered all the same: something took the connection.
    peer = Peer::Resets;
    accepted = 0;
    const auto ping = desktop.pinger->Start(Format("https://127.0.0.1:{0}", server.serverPort()));
    EXPECT_TRUE(Await([&] { return ping->IsDone(); }));
    Frames(5);
    EXPECT_EQ(accepted, 1);
}

TEST_F(DeviceServicesTest, TheDesktopSaysWhatItLacks)
{
    std::optional<DependencyStatus> status;
    desktop.crashReports->CheckAndFixDependencies(this, [&status](DependencyStatus found) { status = found; });
    // The callback must not run inside the call, so the status is still empty here and is filled
    // by the next frame.
    EXPECT_EQ(status, std::nullopt);
    Frames();
    EXPECT_EQ(status, DependencyStatus::Unavailable);

    const QByteArray path = qgetenv("PATH");
    // A program looked up by name is not found while PATH names only the temporary folder. The old
    // value is put back because the environment is shared by the whole process.
    qputenv("PATH", temporaryFolder.path().toUtf8());
    EXPECT_THROW(desktop.wifiSettings->Open(), InvalidOperationException);
    qputenv("PATH", path);
}

TEST_F(DeviceServicesTest, TheZoneHasItsDatabaseName)
{
    WallClock::SetZone(QTimeZone("America/St_Johns"));
    EXPECT_EQ(DeviceServices::TimeZoneId(), "America/St_Johns");
}

}
}
