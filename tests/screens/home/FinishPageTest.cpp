#include "app/localization/Loca.h"
#include "screens/home/welcome/FinishPageLayout.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layout/SveldLayoutElement.h"

namespace Quorvane::Veltaro {
namespace {

using FinishPageTest = KitTest;

TEST_F(FinishPageTest, ThePictureGivesWayOnAWindowOnItsSideSoThatTheThanksShowWhole)
{
    const auto page = ShowScreen<FinishPageLayout>([] {});
    const ContentDataPtr picture = page->MainContainer()->Contents().front();
    for (const QString language : {"en-US", "de-DE"}) {
        Loca::SetCurrentLanguageCode(language);
        page->ReTranslateAll();
        AtEachWindowSize("finish-" + language, [&] {
            page->ScrollToTop();
            Frames(2);
            const QStringList texts = ShownTexts();
            ASSERT_EQ(texts.size(), 3) << texts.join(" | ").toStdString();
            for (const QString& text : texts)
                EXPECT_TRUE(IsInFullView(FindText(text))) << text.toStdString();

            // Upright there is room for all of it, as there was before; on its side it stays a picture.
            const float whole = picture->Object()->GetComponent<SveldLayoutElement>()->PreferredSize(1);
            const auto height = static_cast<float>(picture->Object()->height());
            const QSize window = Window().size();
            if (window.height() > window.width())
                EXPECT_FLOAT_EQ(height, whole);
            else
                EXPECT_GT(height, whole / 3);
        });
    }
}

}
}
