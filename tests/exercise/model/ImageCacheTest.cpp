/*
 * Checks when the pictures of an exercise are fetched, how they are kept on disk and what happens
 * to files that can't be read or written. Download turns the two callbacks of an image into one
 * result; the tests then compare the file, the texture and the number of requests.
 */
#include "exercise/model/ModelTest.h"
#include "exercise/model/loading/ModelConverter.h"
#include "exercise/model/training/TrainingStimuli.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/localization/Localization.h"

namespace Quorvane::Veltaro {

namespace {

using testing::SizeIs;

class ImageCacheTest : public ModelTest {
protected:
    bool Download(const ImageInfoPtr& info)
    {
        // Empty until one of the callbacks has run. If neither does in time, the expectation fails
        // and the result is false.
        std::optional<bool> hasSucceeded;
        info->DownloadIfNecessary(
            &ExerciseHost::Instance(), [&] { hasSucceeded = true; }, [&] { hasSucceeded = false; });
        EXPECT_TRUE(Await([&] { return hasSucceeded.has_value(); }));
        return hasSucceeded == true;
    }

    const ImageInfoPtr image = DynamicImageInfo::Create(ModelConverter::GetImageUrl(ParadigmType::FadeRetrieval, 1));
};

TEST_F(ImageCacheTest, AnImageIsFetchedOnceInTheDevicesSizeAndKeptAsPng)
{
    Settings::Device().SetImageSize(ImageSize::Small);
    Localization::SetCurrentLanguageCode("de-DE");
    int loads = 0;
    image->LoadTexture([&] { ++loads; });
    // The second call comes while the first is still under way. Both callbacks must run, but they
    // share one request.
    image->LoadTexture([&] { ++loads; });
    ASSERT_TRUE(Await([&] { return loads == 2; }));
    // A new object with the same address finds the file of the first one, so the number of
    // requests stays at 1.
    EXPECT_TRUE(Download(DynamicImageInfo::Create(image->Url())));

    ASSERT_THAT(server.Https().Requests(), SizeIs(1));
    EXPECT_EQ(server.Https().Requests()[0].target, "/api/v1/paradigms/fade/1/image?imageSize=Small");
    // In the participant's language, as every request of the client.
    EXPECT_EQ(server.Https().Requests()[0].Header("Accept-Language"), "de-DE");
    EXPECT_GT(image->Texture()->Width(), 0);

    const auto jpeg = DynamicImageInfo::Create(TrainingStimuli::ImageUrl("io/training-01-inside.jpg"));
    EXPECT_TRUE(Download(jpeg));
    // A JPEG from the server is converted before it is stored, as the first bytes of the file
    // show.
    EXPECT_TRUE(Files::Read(jpeg->FilePath()).startsWith("\x89PNG"));
    // Downloading only fills the file; the texture comes with LoadTexture.
    EXPECT_EQ(jpeg->Texture(), nullptr);
    // The literal pins the way a file name is derived. With another derivation, files cached
    // earlier would no longer be found.
    EXPECT_EQ(DynamicImageInfo("demo", "logos").FilePath(), DataFolder::Path("logos/_-111691625.png"));
}

TEST_F(ImageCacheTest, AnUnreadableFileIsFetchedOnceMore)
{
    ASSERT_TRUE(Download(image));
    const QByteArray whole = Files::Read(image->FilePath());

    // Half a file still exists under the right name, so its presence alone must not count as a
    // cached picture.
    Files::Write(image->FilePath(), whole.first(whole.size() / 2));
    EXPECT_TRUE(Download(image));
    EXPECT_EQ(Files::Read(image->FilePath()), whole);

    Files::Write(image->FilePath(), "");
    Serve("/image", "no picture");
    EXPECT_FALSE(Download(image));
    EXPECT_FALSE(Files::Exists(image->FilePath()));
    // First download, replacement of the half file and one try for the empty one make three. The
    // unreadable reply is not asked for again, and it leaves no file behind.
    EXPECT_THAT(server.Https().Requests(), SizeIs(3));
}

TEST_F(ImageCacheTest, AFailedWriteOrARefusalIsAFailure)
{
    // With a file where the folder should be, the picture arrives but can't be stored.
    Files::Write(DynamicImageInfo::ParadigmImageStoragePath(), "a file in the folder's place");
    EXPECT_FALSE(Download(image));

    // The obstacle has to go first, or the second failure would prove nothing about the refused
    // token.
    Files::Delete(DynamicImageInfo::ParadigmImageStoragePath());
    server.ExpireTokens();
    EXPECT_FALSE(Download(image));
    EXPECT_FALSE(Files::Exists(image->FilePath()));
}

}

}
