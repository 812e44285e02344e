/*
 * Follows the AES key of the settings through its two files: created at the first start, loaded at
 * later ones, refused when damaged and replaced by a reset. A staged key store can refuse or fail
 * on demand, and the tests look at the files, the log and the encryption events that result.
 * Settings::DeleteAll() followed by Settings::Initialize(true) is the way back from a key that
 * cannot be loaded.
 */
#include "app/device/AndroidKeyStoreManager.h"
#include "app/device/ZubPrefs.h"
#include "app/events/EncryptionEvents.h"
#include "foundation/events/EventManager.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "support/app/AppTest.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KeyFilesTest : public AppTest {
protected:
    // Listens to every encryption event, so that a test can also prove that none was raised.
    KeyFilesTest()
    {
        for (const EncryptionEvents event : EnumValues<EncryptionEvents>())
            GetEventManager<EncryptionEvents>().AddListener(event, this, [this, event] { events += event; });
    }

    const QString keyFile = DataFolder::Path("aes-key-base64.ZubPrefs");
    const QString ivFile = DataFolder::Path("aes-iv-base64.ZubPrefs");
    QList<EncryptionEvents> events;
};

TEST_F(KeyFilesTest, TheFirstStartWritesAKeyThatLaterStartsLoad)
{
    const AesKey key = Settings::Device().KeyAes();
    EXPECT_THAT(Files::List(DataFolder::Path()), ElementsAre(ivFile, keyFile));
    // The Base64 text is stored as UTF-16: 32 key bytes give 44 characters and 88 bytes, 16 IV
    // bytes give 24 characters and 48 bytes.
    EXPECT_EQ(ZubPrefs::GetDecryptedBytes("aes-key-base64").size(), 88);
    EXPECT_EQ(ZubPrefs::GetDecryptedBytes("aes-iv-base64").size(), 48);

    ReopenSettings();
    EXPECT_EQ(Settings::Device().KeyAes().Key(), key.Key());
    EXPECT_EQ(Settings::Device().KeyAes().Iv(), key.Iv());

    // Half a pair counts as no key: the next start makes a new key and IV instead of failing.
    Files::Delete(ivFile);
    ReopenSettings();
    EXPECT_TRUE(Settings::Initialized());
    EXPECT_NE(Settings::Device().KeyAes().Key(), key.Key());
}

TEST_F(KeyFilesTest, ADamagedKeySaysWhyAndAResetKeepsThePlainValues)
{
    const QString loading = "Exception when loading aes key and IV: ";
    const QString creating = "Exception when creating AES key: ";
    // The first four damages stop the files from being read or decrypted. The last two load well
    // but give no usable key: one text is no Base64, the other is too short for the 16 bytes of an
    // IV.
    const std::pair<Action, QString> damages[] = {
        {[&] { Files::Write(keyFile, ""); }, loading},
        {[&] { Files::Write(ivFile, Files::Read(ivFile).chopped(1)); }, loading},
        {[] { Files::Write(ConfigFolder::Path() + "/keystore.key", "garbage"); }, loading},
        {[] { Files::DeleteFolder(ConfigFolder::Path()); }, loading},
        {[] { DeviceSettings::SetKeyBase64Aes("not Base64!"); }, creating},
        {[] { DeviceSettings::SetIvBase64Aes("c2hvcnQ="); }, creating},
    };
    for (const auto& [damage, reason] : damages) {
        Settings::User().SetUserId(7);
        Settings::User().SetSessionToken("token");
        damage();
        // Drops errors logged by the damage itself, so that the first entry below comes from the
        // reopening.
        TakeLog(LogType::Error);
        ReopenSettings();
        EXPECT_FALSE(Settings::Initialized());
        EXPECT_THROW(Settings::User(), InvalidOperationException);
        EXPECT_TRUE(TakeLog(LogType::Error).value(0).startsWith(reason));

        // The reset also prepares the next round, which needs working settings to start from. The
        // user id is stored in plain and survives; the token was encrypted with the lost key and
        // reads as empty.
        Settings::DeleteAll();
        Settings::Initialize(true);
        ReopenSettings();
        ASSERT_TRUE(Settings::Initialized());
        EXPECT_EQ(Settings::User().UserId(), 7);
        EXPECT_EQ(Settings::User().SessionToken(), "");
    }
}

TEST_F(KeyFilesTest, ANewKeyThatIsNotStoredIsNotUsed)
{
    Settings::DeleteAll();
    // Just one refusal is staged, so the first start fails without leaving a file and the later
    // Initialize(true) succeeds.
    device.keyStore->encryptionsToRefuse = 1;
    TakeLog(LogType::Error);
    ReopenSettings();
    EXPECT_FALSE(Settings::Initialized());
    EXPECT_THROW(Settings::Device().KeyAes(), InvalidOperationException);
    EXPECT_THAT(Files::List(DataFolder::Path()), IsEmpty());
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("The key store did not store the new AES key and IV."));

    Settings::Initialize(true);
    ASSERT_TRUE(Settings::Initialized());
    const AesKey key = Settings::Device().KeyAes();
    ReopenSettings();
    EXPECT_EQ(Settings::Device().KeyAes().Key(), key.Key());
    EXPECT_FALSE(ZubPrefs::SetString("text", ""));
    EXPECT_TRUE(ZubPrefs::SetString("text", "a"));
}

TEST_F(KeyFilesTest, ValuesAreLittleEndianAndMissingOnesGiveTheDefault)
{
    ZubPrefs::SetString("text", "aü");
    // An empty text is not stored, so the bytes of "aü" remain: 61 00 and fc 00.
    ZubPrefs::SetString("text", "");
    ZubPrefs::SetInt("int", 0x01020304);
    ZubPrefs::SetFloat("float", -1.5);
    EXPECT_EQ(ZubPrefs::GetDecryptedBytes("text").toHex(), "6100fc00");
    EXPECT_EQ(ZubPrefs::GetDecryptedBytes("int").toHex(), "04030201");
    EXPECT_EQ(ZubPrefs::GetFloat("float"), -1.5);

    ZubPrefs::DeleteKey("int");
    EXPECT_EQ(ZubPrefs::GetInt("int", 9), 9);
    // One character takes two bytes, too few for an int: a value of the wrong size throws, while
    // an absent one gives the default.
    ZubPrefs::SetString("short", "a");
    EXPECT_THROW(ZubPrefs::GetInt("short"), FormatException);
}

TEST_F(KeyFilesTest, OnlyKeyFilesInsideTheDataFolderAreTouched)
{
    const QString outside = temporaryFolder.filePath("outside.ZubPrefs");
    for (const QString& path : {outside, DataFolder::Path("sub/a.ZubPrefs"), DataFolder::Path("user.txt")})
        Files::Write(path, "x");
    // These keys try to leave the data folder with either kind of slash, or start with a null
    // character; they throw before any file changes.
    for (const QString& key :
        {QString("../outside"), QString("..\\outside"), QString("outside").prepend(QChar::Null)}) {
        EXPECT_THROW(ZubPrefs::DeleteKey(key), ArgumentException) << key.toStdString();
        EXPECT_THROW(ZubPrefs::SetString(key, "y"), ArgumentException) << key.toStdString();
    }

    Settings::DeleteAll();
    EXPECT_FALSE(Settings::Initialized());
    EXPECT_THAT(Files::List(DataFolder::Path()), ElementsAre(DataFolder::Path("user.txt")));
    EXPECT_EQ(Files::Read(outside), "x");
}

TEST_F(KeyFilesTest, KeyStoreFailuresBecomeEventsAndLeaveTheFile)
{
    // The proxy turns key store failures into the events and log entries checked below.
    ZubPrefs::androidEncryptionErrorProxy = std::make_shared<AndroidEncryptionErrorProxy>();
    const QByteArray stored = Files::Read(keyFile);
    device.keyStore->failure = EncryptionExceptions::BadPaddingException;
    DeviceSettings::SetKeyBase64Aes("other");
    // A code the enum does not name is logged as its number.
    device.keyStore->failure = static_cast<EncryptionExceptions>(42);
    EXPECT_THROW(DeviceSettings::KeyBase64Aes(), FormatException);

    EXPECT_EQ(Files::Read(keyFile), stored);
    EXPECT_THAT(events, ElementsAre(EncryptionEvents::EncryptionFailed, EncryptionEvents::DecryptionFailed));
    // The raw strings expect a backslash and an n, not line breaks.
    EXPECT_THAT(TakeLog(LogType::Error),
        ElementsAre(R"(EncryptionException\nBadPaddingException\nstaged)", R"(DecryptionException\n42\nstaged)"));
}

TEST_F(KeyFilesTest, TheTestCodeOnlyWarns)
{
    // Code 0 is the test message: it leaves two warnings and raises no event.
    AndroidEncryptionErrorProxy().OnEncryptionFail(0, "");
    EXPECT_THAT(TakeLog(LogType::Warning),
        ElementsAre(
            "OnEncryptionFail! Message Received! - Exception: 0 stacktrace:", "AndroidProxyTest! - Please ignore"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(KeyFilesTest, KeyStoreTextsOpenOnlyUnderTheirOwnKey)
{
    QByteArray encryption;
    QByteArray iv;
    AndroidKeyStoreManager::SetKey("other", "x");
    AndroidKeyStoreManager::SetString("pin", "12ä", encryption, iv);
    EXPECT_EQ(AndroidKeyStoreManager::GetString("pin", "none", encryption, iv), "12ä");
    // An unknown key gives the default, whereas a known key that did not encrypt the text throws.
    EXPECT_EQ(AndroidKeyStoreManager::GetString("unknown", "none", encryption, iv), "none");
    EXPECT_THROW(AndroidKeyStoreManager::GetValue("other", encryption, iv), CryptographicException);
}

}
}
