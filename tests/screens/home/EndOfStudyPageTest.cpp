#include "app/localization/Loca.h"
#include "screens/home/welcome/EndOfStudyPageLayout.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {
namespace {

using EndOfStudyPageTest = KitTest;

TEST_F(EndOfStudyPageTest, TheMessageShowsWholeAboveItsButtonWithoutAScroll)
{
    const auto page = ShowScreen<EndOfStudyPageLayout>(EndOfStudyPageLayout::Options{
        .headerKey = "end_of_study_header",
        .messageKey = "end_of_study_text",
        .continueButtonKey = "btn_continue",
        .continueCallback = [] {},
        .hideBackButton = true,
    });
    for (const QString language : {"en-US", "de-DE"}) {
        Loca::SetCurrentLanguageCode(language);
        page->ReTranslateAll();
        // As the page opens. Its big gaps give way where the window is short, as on a phone on its side.
        AtEachWindowSize("end-of-study-" + language, [&] {
            page->ScrollToTop();
            Frames(2);
            for (const QString& text : ShownTexts())
                EXPECT_TRUE(IsInFullView(FindText(text))) << text.toStdString();
        });
    }
}

}
}
