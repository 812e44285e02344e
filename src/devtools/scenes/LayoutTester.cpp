/*
 * Puts sample content into real screens, with one public method for each sample. Several methods
 * only build their screen and are done, while others leave callbacks behind that work on the
 * members later. The welcome sample does the most: it keeps its layout and its assignment box,
 * fades the box in once the layout's object has been created, and lets the box ask for updates for
 * as long as the layout is in the scene.
 */
#include "devtools/scenes/LayoutTester.h"

#include "app/settings/Settings.h"
#include "host/core/HostLog.h"
#include "host/text/TextGraphic.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "screens/home/account/AccountSettingsObserver.h"
#include "screens/home/welcome/WelcomePageLayout.h"
#include "screens/home/welcome/WelcomeScreenObserver.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/pages/SlideUpPanelLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;
namespace Spaces = LayoutConstants::Spaces;

constexpr auto& ButtonValues = Contents::ButtonWithSpace.Value;
constexpr auto SELECTED_COLOR = "F6F3FC";
constexpr auto NORMAL_COLOR = "FFFFFF";

// Returns the button so that the caller can attach an event to it. The alignment is not a value of
// the content but is set on each text graphic below the button's object, and so has to wait until
// that object has been created.
ContentDataPtr AddExtraButton(QuestionLayout& screen, bool hasCheckbox, TextAnchor alignment)
{
    ContentDataPtr button = screen.MainContainer()->AddContent(Contents::ButtonWithSpace);
    button->SetValueOverride(ButtonValues.Text, "lorem ipsum dolores, usw. usw...");
    button->SetValueOverride(ButtonValues.HasCheckbox, hasCheckbox);
    button->OnLinkedObjectCreated(&screen, [alignment](Content& content) {
        for (TextGraphic* label : content.Object()->GetComponentsInChildren<TextGraphic>())
            label->SetAlignment(alignment);
    });
    return button;
}

}

void LayoutTester::TestInputField()
{
    ShowScreen<QuestionLayout>()->SetTextQuestion(Api::TextQuestion::Create(
        "Test", "Just type something...", Api::Enums::TextFormat::Text, "Still Empty", true, false));
}

void LayoutTester::TestSingleChoiceQuestion()
{
    ShowScreen<QuestionLayout>()->SetQuestionInfo("What question?", "What?", "lorem ipsum yada yada yada");
}

void LayoutTester::TestMultipleChoiceLayout()
{
    Api::List<Api::AnswerChoice> choices;
    // The size before each insertion is passed as the first argument, so the four choices are
    // numbered "0" to "3".
    for (const char* text :
        {"Eine Reihe?", "kürzerer Antworten", "Short Text", "Wie kann ich meine Gedächtnisleistung verbessern?"})
        choices.emplace_back(QString::number(choices.size()), text);
    const Api::QuestionDescription description(
        "Welche Fragen stellen Sie sich in Bezug auf ihr Gedächtnis?", "This is a multiple choice test");
    const auto screen = ShowScreen<QuestionLayout>();
    screen->SetMultipleChoiceQuestion(
        Api::MultipleChoiceQuestion(description, Api::AnswerOptions(1, 2, choices)), true);

    screen->MainContainer()->AddContent(Contents::Space);
    const ContentDataPtr toggle = AddExtraButton(*screen, true, TextAnchor::MiddleLeft);
    AddExtraButton(*screen, false, TextAnchor::MiddleCenter);
    // The event captures a bare pointer, because an owning one stored in the button's own event
    // would make the button keep itself alive.
    toggle->AddCustomEvent(this, [this, toggle = toggle.get()] {
        // _selected starts as false, so the first event selects the button and tints it F6F3FC,
        // and the second takes it back to FFFFFF.
        _selected = !_selected;
        toggle->SetValueOverride(ButtonValues.Selected, _selected);
        toggle->SetValueOverride(ButtonValues.Tint, _selected ? SELECTED_COLOR : NORMAL_COLOR);
    });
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

void LayoutTester::CreateWelcomeLayout()
{
    // Kept in a member because the callbacks below and UpdateAssignmentBox use the layout after
    // this method has returned.
    _welcomeLayout =
        ShowScreen<FullScreenContentPageLayout>(Transition::SlideUp(), PageButtons{.hasOptionsButton = true});
    // Has to come before AddWelcomeAndBox, which is given the box. If the component is enabled
    // again, emplace destroys the former box and makes a new one.
    _assignmentInfoWelcome.emplace(this);
    Helper::ShowBackgroundCircles();
    _welcomeLayout->SetOverlayHeaderVisibility(false);
    WelcomePageLayout::AddWelcomeAndBox(*_welcomeLayout, _assignmentInfoWelcome->Box());
    _welcomeLayout->AddText("description_welcome_screen")
        ->SetValueOverride(Contents::TextAutoHeight.Value.Text,
            "Lorem ipsum dolores freund hat nen kleinen... Hut. Bla bla bla yadda yadda yadda. "
            "Versuche nen langen text einzufügen um das Layout zu stressen...");

    // Put off until the layout's object exists, since the update that this leads to returns at
    // once when the layout is not in the scene.
    _welcomeLayout->Layout()->OnLinkedObjectCreated(this, [this] {
        HostLog::Info("Back in Main Menu");
        FadeInAssignmentBox();
        Settings::NonPersistent().SetAppState(AppState::WelcomeScreen);
    });
    // Closing cleans the box up but leaves the optional filled, so a callback that comes in later
    // still finds an object to dereference.
    _welcomeLayout->Layout()->CloseEventHandler().Connect(
        this, [this](LayoutData&) { _assignmentInfoWelcome->Cleanup(); });
}

void LayoutTester::TestContactSlider()
{
    const auto panel =
        ShowScreen<SlideUpPanelLayout>(Globals::Layouts::SlideUpPanel, Globals::Tags::LayoutParent.SlideOverlay);
    panel->AddContent(Contents::StudyLogosGroup);
    panel->AddSpace(Spaces::HalfRegular);
    panel->AddSeparator();
    panel->AddSpace(Spaces::HalfRegular);
    // The weight is set on the graphic component, which can be reached only through the created
    // object.
    panel->AddText("Kontakt")->OnLinkedObjectCreated(
        this, [](Content& text) { text.Object()->GetComponent<TextGraphic>()->SetFontWeight(QFont::Bold); });
    // Each line brings the space before it, so the space after the loop sets the last line apart
    // from the contact entries.
    for (const char* line : {"Dr. Erika Mustermann", "Institut für Gedächtnisforschung (IfG)"}) {
        panel->AddSpace(Spaces::HalfRegular);
        panel->AddText(line);
    }
    panel->AddSpace(Spaces::HalfRegular);
    panel->AddContactEntry("E-Mail", "studie@example.org");
    panel->AddContactEntry("Telefon", "+049-03023125000");
}

void LayoutTester::EmailScreen()
{
    // Called when the first button is chosen, and leads on to the confirmation screen. The
    // callback of the second button adds nothing of its own.
    const auto confirm = [] {
        AccountSettingsObserver::ShowEmailConfirmation({.headerTextKey = "check_email_header",
            .descriptionTextKey = "check_email_text",
            .continueButtonKey = "btn_continue"});
    };
    WelcomeScreenObserver::Instance().CreateEndOfStudyScreen({.headerKey = "cs_new_study_email_notification_header",
        .messageKey = "cs_new_study_email_notification_text",
        .continueButtonKey = "btn_yes_please",
        .continueCallback = confirm,
        .secondaryButtonKey = "btn_no_thanks",
        .secondaryCallback = [] {}});
}

void LayoutTester::FadeInAssignmentBox()
{
    // Called before the routine starts, so that whatever the update sets at once is in place when
    // the fade begins.
    UpdateAssignmentBox();
    StartRoutine(WelcomeScreenObserver::FadeInRoutine(_assignmentInfoWelcome->Box()));
}

void LayoutTester::UpdateAssignmentBox()
{
    // This ends the cycle of updates: the refresh below leads back to this method, and once the
    // layout has left the scene the call returns without asking for another.
    if (!_welcomeLayout->Layout()->IsInScene())
        return;
    // Two callbacks are nested here. The outer one has the box refresh its data, and the inner
    // one, bound to this component, calls this method again to set the box anew.
    _assignmentInfoWelcome->AutoSetForNextAssignment(
        [this] { _assignmentInfoWelcome->RefreshData(Bind(this, [this] { UpdateAssignmentBox(); })); });
}

}
