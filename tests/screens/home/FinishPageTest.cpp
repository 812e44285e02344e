/*
 * Checks how the picture at the top of the finish page shares the height with what stands below
 * it, in two languages and at each window size. Both tests compare the picture's laid-out height
 * with its preferred height. The first uses the plain page, the second adds a box of stars.
 */
#include "app/localization/Loca.h"
#include "screens/home/history/StarsRatingBoxContent.h"
#include "screens/home/welcome/FinishPageLayout.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layout/SveldLayoutElement.h"

namespace Quorvane::Veltaro {
namespace {

using FinishPageTest = KitTest;

TEST_F(FinishPageTest, ThePictureGivesWayOnAWindowOnItsSideSoThatTheThanksShowWhole)
{
    const auto page = ShowScreen<FinishPageLayout>([] {});
    // The picture is taken to be the first content of the main container; content put before it
    // would be measured instead.
    const ContentDataPtr picture = page->MainContainer()->Contents().front();
    for (const QString language : {"en-US", "de-DE"}) {
        Loca::SetCurrentLanguageCode(language);
        page->ReTranslateAll();
        AtEachWindowSize("finish-" + language, [&] {
            page->ScrollToTop();
            Frames(2);
            const QStringList texts = ShownTexts();
            // A failed assertion leaves only this lambda, so the remaining checks are skipped for
            // this window size but not for the others.
            ASSERT_EQ(texts.size(), 3) << texts.join(" | ").toStdString();
            for (const QString& text : texts)
                EXPECT_TRUE(IsInFullView(FindText(text))) << text.toStdString();

            // Upright there is room for all of it, as there was before; on its side it stays a picture.
            const float whole = picture->Object()->GetComponent<SveldLayoutElement>()->PreferredSize(1);
            const auto height = static_cast<float>(picture->Object()->height());
            const QSize window = Window().size();
            // A square window counts as on its side. With a preferred height of 600, an upright
            // window must show all 600, any other more than 200.
            if (window.height() > window.width())
                EXPECT_FLOAT_EQ(height, whole);
            else
                EXPECT_GT(height, whole / 3);
        });
    }
}

// With the stars that a citizen scientist is given, the picture has less room still.
TEST_F(FinishPageTest, ThePictureKeepsASizeThatReadsAsAPictureOrGivesWayWhole)
{
    const auto page = ShowScreen<FinishPageLayout>([] {});
    const ContentDataPtr picture = page->MainContainer()->Contents().front();
    const StarsRatingBoxContent rating(*page, true);
    page->MainContainer()->AddContent(rating.Box());
    rating.SetRating(2);
    for (const QString language : {"en-US", "de-DE"}) {
        Loca::SetCurrentLanguageCode(language);
        page->ReTranslateAll();
        AtEachWindowSize("finish-stars-" + language, [&] {
            page->ScrollToTop();
            Frames(2);
            const float whole = picture->Object()->GetComponent<SveldLayoutElement>()->PreferredSize(1);
            const auto height = static_cast<float>(picture->Object()->height());
            // Nothing between gone and half size is accepted: with a preferred height of 600, 0
            // and 300 pass, while 120 fails.
            EXPECT_TRUE(height < 1 || height >= whole / 2) << height << " of " << whole;
        });
    }
}

}
}
