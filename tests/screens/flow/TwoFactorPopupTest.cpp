/*
 * Reuses one two-factor popup for a countdown in two languages and for an error, and checks at
 * each window size that the texts shown are in full view with the popup scrolled to its top.
 */
#include "app/localization/Loca.h"
#include "host/controls/ScrollRect.h"
#include "screens/flow/registration/TwoFactorPopupLayout.h"
#include "support/kit/KitTest.h"

namespace Quorvane::Veltaro {
namespace {

using TwoFactorPopupTest = KitTest;

TEST_F(TwoFactorPopupTest, WhatIsSaidBelowTheCodeShowsWholeWithoutAScroll)
{
    const auto popup = TwoFactorPopupLayout::CreateDefaultTwoFactorPopup({}, {}, {}, {}, {});
    const struct {
        const char* language;
        const char* below;
        bool isError;
    } cases[] = {
        {"en-US", "Valid for another 04:51 minutes.", false},
        {"de-DE", "Der Code gilt noch 04:51 Minuten.", false},
        {"de-DE", "popup_countdown_expired_two_factor_auth", true},
    };
    for (const auto& [language, below, isError] : cases) {
        Loca::SetCurrentLanguageCode(language);
        // The language is set before this call, and the text below the code after it, so that both
        // are made for the language of this case.
        popup->ReTranslateAll();
        popup->SetCountDownOrErrorText(Loca::Get(below).ToString(), isError);
        // As the popup opens, with its top in view.
        AtEachWindowSize(Format("two-factor-{0}-{1}", language, isError ? "error" : "countdown"), [&] {
            popup->Layout()->FindComponent<ScrollRect>()->SetVerticalNormalizedPosition(1);
            // Positions are read only after frames have run, since the window size and the scroll
            // position have just changed.
            Frames(2);
            for (const QString& text : ShownTexts())
                EXPECT_TRUE(IsInFullView(FindText(text))) << text.toStdString();
        });
    }
}

}
}
