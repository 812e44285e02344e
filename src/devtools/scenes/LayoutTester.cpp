#include "devtools/scenes/LayoutTester.h"

#include "app/settings/Settings.h"
#include "host/core/HostLog.h"
#include "host/text/TextGraphic.h"
#include "main/Observers.h"
#include "rest/endpoints/Swagger.h"
#include "screens/flow/network/NetworkCommunicationObserver.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"
#include "ui/kit/pages/SlideUpPanelLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;
namespace Spaces = LayoutConstants::Spaces;

constexpr int RequestTimeoutMilliseconds = 10000;

}

void LayoutTester::TestButtonHeader()
{
    const auto page = ShowScreen<FullScreenContentPageLayout>();
    page->AddHeaderWithButton(
        "login_select_header_icon", [] { HostLog::Info("Button Ckick!"); }, true);
    page->MainContainer()->SetValueOverride(
        Globals::Layouts::FullScreenContentPage.Content.MainContainer.Value.PivotY, 0);
    page->AddSpace();
    for (const char* key : {"login_select_study", "login_select_cs"})
        page->AddButton(key, {}, ButtonStyle::Secondary);
    page->AddSpace();
}

void LayoutTester::TestContactSlider()
{
    const auto panel =
        ShowScreen<SlideUpPanelLayout>(Globals::Layouts::SlideUpPanel, Globals::Tags::LayoutParent.SlideOverlay);
    panel->AddSpace(Spaces::HalfRegular);
    panel->AddSeparator();
    panel->AddSpace(Spaces::HalfRegular);
    panel->AddText("Kontakt")->OnLinkedObjectCreated(
        this, [](Content& text) { text.Object()->GetComponent<TextGraphic>()->SetFontWeight(QFont::Bold); });
    for (const char* line : {"Dr. Erika Mustermann", "Institut für Gedächtnisforschung (IfG)"}) {
        panel->AddSpace(Spaces::HalfRegular);
        panel->AddText(line);
    }
    panel->AddSpace(Spaces::HalfRegular);
    panel->AddContactEntry("E-Mail", "studie@example.org");
    panel->AddContactEntry("Telefon", "+049-03023125000");
}

void LayoutTester::OnEnable()
{
    Settings::Initialize();
    Api::Swagger::Initialize(Api::ApiEnvironment::Development, RequestTimeoutMilliseconds);
    NetworkCommunicationObserver::EnsureInstance();
    Observers::Create();
    LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout)
        ->SetNavigateBackTransition(Transition::BackTransition());
    (this->*_sample)();
}

}
