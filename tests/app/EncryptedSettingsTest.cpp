/*
 * Checks the encrypted settings from outside: what the settings write is opened with the openssl
 * and bzip2 programs, and what those programs write is planted for the settings to read. Stored()
 * and Plant() go to the raw cells, past the encryption, while ReopenSettings() makes the settings
 * read their files afresh. The tests therefore follow one path: write or plant, reopen, then
 * compare the clear value and the stored text. Both programs must be on the search path.
 */
#include "app/settings/DamagedRecords.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/UtilitiesEvents.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "support/app/AppTest.h"

#include <QProcess>

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;

// Closing the write channel tells the program that its input has ended; without that it would wait
// for more until the timeout. A failure is reported with the program's error text, but the output
// is still returned.
QByteArray Pipe(const QByteArray& input, const QString& program, const QStringList& arguments = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0) << process.readAllStandardError().data();
    return process.readAllStandardOutput();
}

// The direction is "-e" to encrypt or "-d" to decrypt; openssl expects the key and the IV in hex.
QByteArray OpenSslAes(const QByteArray& input, const char* direction, const AesKey& key)
{
    return Pipe(input, "openssl", {"enc", direction, "-aes-256-cbc", "-K", key.Key().toHex(), "-iv", key.Iv().toHex()});
}

/// Long enough for several RSA blocks when compressed, and for several chunks when decompressed.
QString Answers()
{
    QString json;
    for (int step = 0; step < 900; ++step)
        json += Format("{{\"step\": {0}, \"answer\": \"größer {1}\"}},\n", step, step * step);
    return json;
}

class EncryptedSettingsTest : public AppTest {
protected:
    // Reads through a SettingsBase of its own, so the cell comes back as stored, still encrypted.
    static QString Stored(const QString& file, const QString& key)
    {
        return SettingsBase(file, FileLocation::UserFolder).Table().Cell("value", key);
    }

    static void Plant(const QString& file, const QString& key, const QByteArray& encrypted)
    {
        SettingsBase(file, FileLocation::UserFolder).Set(key, ToBase64(encrypted));
    }
};

TEST_F(EncryptedSettingsTest, OpenSslAndBzip2ReadWhatIsStored)
{
    // The id becomes part of later keys, such as "accepted-terms-12", so it has to be set first.
    Settings::User().SetUserId(12);
    Settings::User().SetPassword("päss");
    Settings::User().SetAcceptedLegalTerms(true);
    Settings::Exercise().SetCurrentResultsJson(Answers());

    const AesKey key(FromBase64(DeviceSettings::KeyBase64Aes()), FromBase64(DeviceSettings::IvBase64Aes()));
    const auto decrypted = [&key](const char* file, const char* name) {
        return OpenSslAes(FromBase64(Stored(file, name)), "-d", key);
    };
    EXPECT_EQ(decrypted("user", "password"), "päss");
    EXPECT_EQ(decrypted("user", "accepted-terms-12"), "True");
    // Long JSON is compressed before it is encrypted, so it is unpacked in the reverse order.
    EXPECT_EQ(Pipe(decrypted("exercise", "current-results-12"), "bzip2", {"-d"}), Answers().toUtf8());

    ReopenSettings();
    EXPECT_EQ(Settings::User().Password(), "päss");
    EXPECT_TRUE(Settings::User().AcceptedLegalTerms());
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), Answers());
}

TEST_F(EncryptedSettingsTest, ListenersGetTheStoredTextButReadTheClearValue)
{
    QStringList heard;
    GetEventManager<UtilitiesEvents>().AddListener(UtilitiesEvents::SettingsChanged, this,
        [&heard](const SettingsArgs& args) { heard << args.NewValue() << Settings::User().Password(); });
    Settings::User().SetPassword("secret");
    // Setting the same value again raises no event: the list below holds the two entries of a
    // single call.
    Settings::User().SetPassword("secret");
    EXPECT_THAT(heard, ElementsAre(Stored("user", "password"), "secret"));
    EXPECT_FALSE((TakeLog(LogType::Log) + TakeLog(LogType::Warning)).join(u' ').contains("secret"));
}

TEST_F(EncryptedSettingsTest, AnEmptyTextIsAnEmptyCellWhichTheNextStartReadsAsTheDefault)
{
    Settings::User().SetStudyName("");
    EXPECT_EQ(Settings::User().StudyName(), "");
    EXPECT_EQ(Stored("user", "study-name"), "");
    // Until the restart the empty text is kept; afterwards the empty cell counts as unset, and the
    // default is written in its place.
    ReopenSettings();
    EXPECT_EQ(Settings::User().StudyName(), "Veltaro");
    EXPECT_NE(Stored("user", "study-name"), "");
}

TEST_F(EncryptedSettingsTest, WhatCannotBeReadIsReplacedByTheDefault)
{
    const AesKey key = Settings::Device().KeyAes();
    // Each text fails at a different step: "7" and "true" are plain values without a whole cipher
    // block, the third is no Base64, the fourth belongs to another key, the fifth decrypts to a
    // character cut off in the middle, and the last decrypts well but is no number.
    const QString unreadable[] = {"7", "true", "not Base64!", ToBase64(AesKey::Generate().Encrypt("7")),
        ToBase64(key.Encrypt("7\xC3")), ToBase64(key.Encrypt("seven"))};
    for (const QString& stored : unreadable) {
        SettingsBase("exercise", FileLocation::UserFolder).Set("current-step", stored);
        ReopenSettings();
        EXPECT_EQ(Settings::Exercise().CurrentStepIndex(), 0);
        // The same text under the same key and IV encrypts to the same bytes, so the replaced cell
        // can be compared directly.
        EXPECT_EQ(Stored("exercise", "current-step"), ToBase64(key.Encrypt("0")));
        EXPECT_EQ(
            TakeLog(LogType::Error).filter("ExerciseSettings</color> decryption for key 'current-step' failed").size(),
            1);
    }

    Plant("user", "login-name", key.Encrypt("ann\xC3"));
    // Decryption succeeds here, but the compressed stream lacks its last four bytes.
    Plant("exercise", "current-exercise", key.Encrypt(Pipe("{}", "bzip2").chopped(4)));
    ReopenSettings();
    EXPECT_EQ(Settings::User().LoginName(), "");
    EXPECT_EQ(Settings::Exercise().CurrentExerciseJson(), "");
}

TEST_F(EncryptedSettingsTest, AStoreOfRecordsThatCannotBeDecryptedIsKeptApartAsItWasStored)
{
    Settings::User().SetUserId(12);
    const QByteArray wrongKey = AesKey::Generate().Encrypt("[]");
    Plant("exercise", "set-aside-answers-12", wrongKey);
    Plant("exercise", "current-step", wrongKey);
    ReopenSettings();
    EXPECT_EQ(Settings::Exercise().SetAsideAnswersJson(), "");
    EXPECT_EQ(Settings::Exercise().CurrentStepIndex(), 0) << "Not a store of records: replaced, as before.";
    std::vector<Api::DamagedRecord> kept = DamagedRecords::Load();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].Store(), "set-aside answers");
    EXPECT_EQ(kept[0].Text(), ToBase64(wrongKey));
    EXPECT_EQ(kept[0].IsEncrypted(), true);

    // Should the list of them be damaged itself, its text is kept as its first entry.
    Plant("exercise", "damaged-records-12", wrongKey);
    ReopenSettings();
    ASSERT_TRUE(DamagedRecords::Keep("answers", "[{"));
    kept = DamagedRecords::Load();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].Text(), ToBase64(wrongKey));
    EXPECT_EQ(kept[1].Store(), "answers");
    EXPECT_EQ(kept[1].Text(), "[{");
    TakeLog(LogType::Error);
}

TEST_F(EncryptedSettingsTest, WhileNothingCanBeSavedWritesFailAndReadsGoOn)
{
    Settings::User().SetSessionToken("old");
    // A folder takes the name of the temporary file, so saving user.txt fails until it is deleted.
    Files::CreateFolder(DataFolder::Path("user.txt.tmp"));
    EXPECT_THROW(Settings::User().SetSessionToken("new"), IOException);
    EXPECT_EQ(Settings::User().SessionToken(), "old");
    EXPECT_EQ(Settings::User().StudyName(), "Veltaro");

    Files::DeleteFolder(DataFolder::Path("user.txt.tmp"));
    Settings::User().SetSessionToken("new");
    ReopenSettings();
    EXPECT_EQ(Settings::User().SessionToken(), "new");
}

TEST_F(EncryptedSettingsTest, ConfiguredFallbackKeysOpenValuesFromElsewhere)
{
    const QString pem = ConfigFolder::Path() + "/fallback-rsa.pem";
    const AesKey aes = AesKey::Generate();
    Files::Write(pem, Pipe({}, "openssl", {"genrsa", "2048"}));
    Files::Write(
        ConfigFolder::Path() + "/fallback-aes.txt", QByteArray(aes.Key().toBase64() + '\n' + aes.Iv().toBase64()));
    const auto rsa = [&pem](const QByteArray& clear) {
        QByteArray blocks;
        // A 2048-bit RSA block has 256 bytes, 11 of them needed for the padding, which leaves 245
        // for the text. 600 bytes become pieces of 245, 245 and 110, and thus three blocks.
        for (qsizetype at = 0; at < clear.size(); at += 245)
            blocks += Pipe(clear.mid(at, 245), "openssl", {"pkeyutl", "-encrypt", "-inkey", pem});
        return blocks;
    };

    const AesKey inner = AesKey::Generate();
    // No user id was set, so the keys end in the id -1.
    Plant("user", "accepted-terms-version-local--1", OpenSslAes("2.1", "-e", aes));
    Plant("user", "login-name", rsa("ann"));
    // Two layers: one RSA block carries the 48 bytes of an AES key and IV, and the text encrypted
    // with them follows it.
    Plant("user", "password", rsa(inner.Key() + inner.Iv()) + OpenSslAes("päss", "-e", inner));
    Plant("exercise", "pauses--1", rsa(Pipe(Answers().toUtf8(), "bzip2")));
    ReopenSettings();
    EXPECT_EQ(Settings::User().LocallyAcceptedLegalTermsVersion(), "2.1");
    EXPECT_EQ(Settings::User().LoginName(), "ann");
    EXPECT_EQ(Settings::User().Password(), "päss");
    EXPECT_EQ(Settings::Exercise().PausesJson(), Answers());
}

}
}
