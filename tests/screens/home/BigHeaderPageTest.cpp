/*
 * Opens big-header pages in two languages, fills each with three buttons and checks what remains
 * visible at each window size. The page is built after the language is set, so it needs no new
 * translation, and it is closed before the next one opens.
 */
#include "app/localization/Loca.h"
#include "host/app/Screen.h"
#include "screens/home/menu/BigHeaderPageLayout.h"
#include "support/kit/KitTest.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

using BigHeaderPageTest = KitTest;

TEST_F(BigHeaderPageTest, OnItsSideTheHeadLeavesTheEntriesMostOfTheWindow)
{
    for (const QString language : {"en-US", "de-DE"}) {
        Loca::SetCurrentLanguageCode(language);
        for (const auto& [title, state] : {std::pair("account_title", "Account"), std::pair("tasks_title", "Tasks")}) {
            const auto page = ShowScreen<BigHeaderPageLayout>(title, state);
            constexpr auto& entry = Globals::Contents::CompanionMainButton;
            for (const char* text : {"btn_yes", "btn_no", "btn_ok"}) {
                const ContentDataPtr button = page->AddContent(entry);
                button->SetValueOverride(entry.Value.HasIcon, false);
                page->Localize(button, entry.Value.Title, text);
                page->Localize(button, entry.Value.Text, "btn_continue");
            }
            const SceneObject* head = page->MainContainer()->Contents().front()->Object();
            AtEachWindowSize(Format("big-header-{0}-{1}", state, language), [&] {
                page->ScrollToTop();
                Frames(2);
                // The second of the three buttons must be in full view without scrolling; the
                // third may lie below the edge.
                EXPECT_TRUE(IsInFullView(FindText(Loca::Get("btn_no").ToString())));
                // The limit holds only where the window is wider than it is high: at 1920 by 1080,
                // the head may take up to 324.
                if (Screen::Size().x > Screen::Size().y) {
                    EXPECT_LE(head->height(), 0.3 * Screen::Size().y) << "of " << Screen::Size().y;
                }
            });
            page->Close();
        }
    }
}

}
}
