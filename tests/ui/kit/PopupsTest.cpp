/*
 * Opens popups and checks which callback each way out of them runs: a button, the back key or the
 * close button. Callbacks write names into one shared list, so both the choice and the order can
 * be compared, and the list is emptied between rounds. Other tests cover how popups stack: they
 * queue, follow one another, lie above each other and keep input from what is beneath. Long or
 * untranslated texts are tried as well, since neither may hide the buttons or show a raw key.
 */
#include "app/events/ExerciseEvents.h"
#include "app/localization/Loca.h"
#include "foundation/events/EventManager.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/pages/ContentPageLayout.h"
#include "ui/kit/popups/PopupWithCloseLayout.h"

namespace Quorvane::Veltaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Popup = SystemPopupLayout;

class PopupsTest : public KitTest {
protected:
    // The running exercise is set through a static call and would otherwise carry over from one
    // test to the next.
    ~PopupsTest() override { Helper::SetRunningExercise(nullptr); }

    // The name is copied into the action, so a temporary may be passed. The action also keeps a
    // pointer to the fixture and must not run after it is gone.
    Action Note(const QString& event)
    {
        return [this, event] { events += event; };
    }

    QStringList events;
};

TEST_F(PopupsTest, EachButtonRunsItsCallbackAndClosesThePopupAndTheBackKeyIsTheLast)
{
    Loca::SetCurrentLanguageCode("de-DE");
    const LocalizedString header = "popup_header_no_internet";
    const LocalizedString text = "popup_message_no_internet";
    const Action first = Note("first");
    const Action second = Note("second");
    const struct {
        QString name;
        // A function and not a popup, because each press closes the popup and the next one needs a
        // new one.
        std::function<SystemPopupPtr()> show;
        QStringList buttons;
    } kinds[] = {
        {"ok", [&] { return Popup::CreateWithOkButton(header, text, Emoji::Error, first); }, {"OK"}},
        {"yes-no", [&] { return Popup::CreateYesNoQuestion(header, text, first, second); }, {"Ja", "Nein"}},
        {"ok-cancel", [&] { return Popup::CreateOkCancelQuestion(header, text, first, second); }, {"OK", "Abbrechen"}},
        {"skip", [&] { return Popup::CreateSkipExerciseDialog(first, second); }, {"Aufgabe beenden", "Weitermachen"}},
    };
    const QString backKey = "the back key";
    for (const auto& kind : kinds) {
        // It clicks the button that changes the least.
        for (const QString& press : kind.buttons + QStringList{backKey}) {
            // For the back key the last button is expected: in "yes-no" that is "Nein" and gives
            // "second", while the only button of "ok" is also the first and gives "first".
            const QString& button = press == backKey ? kind.buttons.back() : press;
            const std::weak_ptr life = kind.show();
            const bool isFirst = button == kind.buttons.front();
            // The first two texts are the header and the message; what follows must be the buttons
            // in their order.
            EXPECT_EQ(ShownTexts().mid(2), kind.buttons);
            if (press == kind.buttons.front()) {
                AtEachSize("popup-" + kind.name);
                AtEachWindowSize("popup-" + kind.name);
            }
            if (press == backKey) {
                PressBack();
                Settle();
            } else {
                Click(button);
            }
            // The exchange empties the list, so each press is judged by its own events, and a
            // callback that ran twice would show as two entries.
            EXPECT_THAT(std::exchange(events, {}), ElementsAre(isFirst ? "first" : "second")) << press.toStdString();
            EXPECT_TRUE(life.expired());
        }
    }
    ExpectCleanLog();
}

TEST_F(PopupsTest, TheBackKeyClicksTheChosenButtonAndNoneOfAPopupWithoutOne)
{
    // Settling first matters, as the popup has to be in place before the key is pressed; the
    // events are then handed over and cleared for the next popup.
    const auto pressBack = [this] {
        Settle();
        PressBack();
        Settle();
        return std::exchange(events, {});
    };
    const LocalizedString text = LocalizedString::Verbatim("Offline");
    // This dialog has a button with a callback, but the back key closes it without running that
    // callback.
    const std::weak_ptr study = Popup::CreateStudyInfoDialog(text, text, "btn_yes", "btn_no", Note("web"));
    EXPECT_THAT(pressBack(), IsEmpty());
    EXPECT_TRUE(study.expired());

    const auto chosen = Popup::CreateWithOkButton(text, text, Emoji::Error, Note("ok"), "btn_go_to_email");
    // The choice made here goes before the "ok" button the popup came with, so the key gives
    // "close".
    chosen->SetBackKeyButton(chosen->AddButtonVertical("btn_close", Note("close")));
    EXPECT_THAT(pressBack(), ElementsAre("close"));
    EXPECT_FALSE(chosen->Layout()->IsInScene());

    const std::weak_ptr closable = ShowScreen<PopupWithCloseLayout>();
    EXPECT_THAT(pressBack(), IsEmpty());
    EXPECT_TRUE(closable.expired());

    const auto stays = Popup::CreateError(text, text, false);
    // Adding a button does not make it the one for the back key. With none chosen the key does
    // nothing, and the popup stays.
    stays->AddButtonVertical("try_again", Note("again"));
    EXPECT_THAT(pressBack(), IsEmpty());
    EXPECT_TRUE(stays->Layout()->IsInScene());
}

TEST_F(PopupsTest, APopupOpenedByAButtonFollowsTheOneThatCloses)
{
    ShowScreen<ContentPageLayout>()->AddButton("Behind", Note("behind"));
    // The callback opens the next popup while the first is still on its way out, and that closing
    // must not take the new one along.
    Popup::CreateYesNoQuestion(LocalizedString::Verbatim("Sure?"), {},
        [] { Popup::CreateInfo("untranslated_key", LocalizedString::Verbatim("All done."), false)->HideBackground(); });
    Click("Yes");
    EXPECT_THAT(ShownTexts(), ElementsAre("Behind", "All done."));
    // The popup's background is hidden, so the page can be seen, but a click on it must still not
    // get through.
    Click("Behind");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PopupsTest, AHeaderOrTextIsShownOnlyWhenThereAreWordsForIt)
{
    // A key without a translation counts as no words, so "Offline" is hidden as a key but shown as
    // verbatim text. Filling in a parameter does not turn an unknown key into words either.
    const struct {
        LocalizedString text;
        bool isShown;
    } cases[] = {
        {"popup_header_no_internet", true},
        {"", false},
        {"untranslated_key", false},
        {"wait", false},
        {"Offline", false},
        {LocalizedString::Verbatim("Offline"), true},
        {LocalizedString::Verbatim(""), false},
        {Loca::Get("forgot_password_send_text", "mailAddress", "ada@example.org"), true},
        {Loca::Get("untranslated_key", "mailAddress", "ada@example.org"), false},
    };
    for (const auto& [text, isShown] : cases) {
        SCOPED_TRACE(text.Term().toStdString());
        const auto popup = Popup::CreateInfo(text, text);
        Settle();
        EXPECT_EQ(popup->Header()->IsVisible(), isShown);
        EXPECT_EQ(popup->Text()->IsVisible(), isShown);
        EXPECT_EQ(ShownTexts().contains(text.ToString()), isShown);
        // Each popup is gone before the next case, or its texts would be found there too and later
        // popups might have to wait.
        popup->Close();
        Settle();
    }
}

TEST_F(PopupsTest, PlainPopupsQueueAndShowWhatTheyWereGivenWhileTheyWaited)
{
    const auto show = [](const QString& header) {
        const LayoutDataPtr popup = LayoutManager::Create("Popup", "Popup");
        popup->GetContent("Header")->SetValueOverride("text", header);
        return popup;
    };
    const LayoutDataPtr first = show("First");
    const LayoutDataPtr second = show("Second");
    // The second popup is not shown yet but already takes contents and values; they must appear
    // when its turn comes, after the first has closed.
    second->AddContent("ContentContainer", "Text")->SetValueOverride("Text", "Hello World");
    second->GetContainer("ContentContainer")->AddContent("ButtonWithSpace")->SetValueOverride("Text", "Choice");
    Settle();
    EXPECT_THAT(ShownTexts(), ElementsAre("First"));

    first->Close();
    Settle();
    EXPECT_THAT(ShownTexts(), ElementsAre("Second", "Hello World", "Choice"));

    // The first call finds the popup and closes it; the second finds none and says so by returning
    // false.
    EXPECT_TRUE(LayoutManager::Close("Popup"));
    Settle();
    EXPECT_FALSE(LayoutManager::Close("Popup"));
    EXPECT_THAT(ShownTexts(), IsEmpty());
}

TEST_F(PopupsTest, EndlessTextLeavesTheButtonsInReach)
{
    // The 80 letters without a space test breaking within a word, the 60 sentences test height:
    // only the text may scroll, not the buttons.
    const QString text = QString("x").repeated(80) + QString(" The server sent a very long message.").repeated(60);
    const QString wordy = "Send a report about this problem to the study team";
    const auto popup =
        Popup::CreateError(LocalizedString::Verbatim("Something went wrong"), LocalizedString::Verbatim(text));
    const ContentDataPtr report = popup->AddButtonVertical(wordy, Note("report"), false, ButtonStyle::Secondary);
    AtEachSize("popup-long", [&] {
        EXPECT_TRUE(IsInFullView(report->Object()) && IsInFullView(FindText("OK")));
        // The long caption needs more than one line here, so its button must grow taller than "OK"
        // and not cut the words.
        EXPECT_GT(report->Object()->Size().y, FindText("OK")->Parent()->Size().y);
    });
    // Wider windows give the long button one line.
    AtEachWindowSize(
        "popup-long", [&] { EXPECT_TRUE(IsInFullView(report->Object()) && IsInFullView(FindText("OK"))); });
    Click(wordy);
    EXPECT_THAT(events, ElementsAre("report"));
    EXPECT_TRUE(popup->Layout()->IsInScene());
}

TEST_F(PopupsTest, ASystemMessageLiesAboveAClosablePopup)
{
    const auto popup = ShowScreen<PopupWithCloseLayout>();
    popup->SetHeader("header_skip_question");
    popup->AddText(popup->MainContainer(), "text_skip_question");
    popup->AddButton(popup->OptionsArea(), "btn_yes", {});
    AtEachSize("popup-with-close");
    AtEachWindowSize("popup-with-close");

    Popup::CreateWarning(LocalizedString::Verbatim("Offline"), {});
    // The warning lies over the close button, so this tap must not reach it. Once "OK" has removed
    // the warning, the same button closes the popup.
    Tap(popup->CloseButton()->Object());
    EXPECT_TRUE(popup->Layout()->IsInScene());
    Click("OK");
    Click(popup->CloseButton());
    EXPECT_THAT(ShownTexts(), IsEmpty());
}

// Stands in for an exercise whose state a test can switch. The action is called without a check,
// so it has to be set before a step is skipped.
struct FakeExercise : IRunningExercise {
    bool IsRunning() const override { return isRunning; }
    void BroadcastStepSkipped(const Sender&) const override { onStepSkipped(); }

    bool isRunning = true;
    Action onStepSkipped;
};

TEST_F(PopupsTest, TheCloseButtonAsksBeforeItSkips)
{
    const auto exercise = std::make_shared<FakeExercise>();
    exercise->onStepSkipped = Note("skipped");
    Helper::SetRunningExercise(exercise);
    GetEventManager<ExerciseEvents>().AddListener(ExerciseEvents::ExerciseCancelled, this, Note("cancelled"));

    using enum Popup::SkipType;
    // Skipping a question goes through the exercise, ending a task through the cancelled event.
    // Where it is possible, "closed" must come before either of them; where it is not, opening is
    // all that is reported.
    const struct {
        Popup::SkipType type;
        bool isPossible;
        QString button;
        QStringList events;
    } cases[] = {
        {Question, true, "Skip question", {"open", "closed", "skipped"}},
        {Question, true, "Back to the question", {"open", "closed"}},
        {Question, false, "Skip question", {"open"}},
        {Exercise, true, "End task", {"open", "closed", "cancelled"}},
        {Exercise, false, "End task", {"open"}},
    };
    for (const auto& each : cases) {
        exercise->isRunning = each.isPossible;
        const auto page = ShowScreen<ContentPageLayout>();
        Helper::CloseButtonFunctionality(page->CloseButton(), each.type, each.isPossible,
            [this](bool isOpen) { events += isOpen ? "open" : "closed"; });
        Click(page->CloseButton());
        Click(each.button);
        EXPECT_EQ(std::exchange(events, {}), each.events);
        EXPECT_THAT(ShownTexts(), IsEmpty());
    }
}

}
}
