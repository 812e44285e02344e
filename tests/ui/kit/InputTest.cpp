/*
 * Checks how typing, tapping and dragging reach the controls of a page. Some tests send keys while
 * a page arrives, a popup covers a field or keys are held back, and look at which field has the
 * text. Others drag in a scrolling list to see which of slider, list and slide panel answers. The
 * rest cover keys that click buttons, blocked characters, password feedback and a field that
 * grows. On a new page Frames() and Settle() are not interchangeable: the former leaves it fading
 * in with its input blocked, the latter waits for the end.
 */
#include "host/controls/Button.h"
#include "host/controls/Slider.h"
#include "host/fields/InputField.h"
#include "host/input/EventSystem.h"
#include "host/input/EventTrigger.h"
#include "support/InlineTemplate.h"
#include "support/kit/KitTest.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/input/ISlidePanel.h"
#include "ui/kit/input/InputTracker.h"
#include "ui/kit/input/KeysOnHold.h"
#include "ui/kit/input/MultiLineInputFieldScrollableController.h"
#include "ui/kit/input/PasswordInputFieldHelper.h"
#include "ui/kit/input/SveldInput.h"
#include "ui/kit/pages/ContentPageLayout.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

class KitInputTest : public KitTest {
protected:
    SceneObject* Build(const QString& body)
    {
        SceneObject* object = BuildBox({400, 400}, body, "Veltaro.Kit");
        Frames(2);
        return object;
    }

    /// A list of 400 by 400 with a tile that wants its drags, above a slider.
    ScrollRect* BuildList()
    {
        // The content is 2000 high and hangs from the top of the view, so the tile's tenth covers
        // heights 200 to 400 of the view and the slider's tenth 0 to 200. The coordinates in the
        // tests rest on this.
        SceneObject* list = Build(R"(
            ScrollRect { content: rows; horizontal: false }
            SceneObject {
                id: rows; anchorMin: "0,1"; pivot: "0.5,1"; sizeDelta: "0,2000"
                SceneObject { name: "Tile"; anchorMin: "0,0.9"; SceneImage {} EventTrigger {} }
                SceneObject { name: "Slider"; anchorMin: "0,0.8"; anchorMax: "1,0.9"; SceneImage {} Slider {} }
            })");
        for (const EventTriggerType type : {EventTriggerType::Drag, EventTriggerType::PointerClick})
            list->Find("Tile")->GetComponent<EventTrigger>()->On(type).Connect(this, [this](auto&) { ++tileEvents; });
        return list->GetComponent<ScrollRect>();
    }

    int tileEvents = 0;
};

struct SlidePanel : Component, ISlidePanel {
    void OnBeginDrag(PointerEventData&) override { }
    void OnDrag(PointerEventData&) override { }
    void OnEndDrag(PointerEventData&) override { ++slides; }

    int slides = 0;
};

TEST_F(KitInputTest, AFieldHasTheKeyboardWhenItsPageArrivesAndReturnPressesThePagesOneMainButton)
{
    int presses = 0;
    const auto page = ShowScreen<ContentPageLayout>();
    const ContentDataPtr field = page->AddContent("InputField");
    page->AddButtonToBottom("Send", [&presses] { ++presses; });
    Settle();
    // No tap comes before this: the page's arrival alone gives the field the keyboard.
    Type("Erna");
    EXPECT_EQ(field->FindComponent<InputField>()->Text(), "Erna");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(presses, 1);

    // Of two main buttons the key cannot tell which one is meant.
    page->AddButton("Send as well", [&presses] { ++presses; });
    // Return has to come from within the field again, or the check would say nothing about the
    // second button.
    Click(field);
    PressKey(Qt::Key_Return);
    Frames();
    EXPECT_EQ(presses, 1);
}

// Nobody waits for a page's fade before typing, and Tab goes on to the next field, also after the last to the first.
TEST_F(KitInputTest, KeysTypedAsAPageFadesInReachItsFieldAndTabGoesFromFieldToField)
{
    const auto page = ShowScreen<ContentPageLayout>();
    const ContentDataPtr name = page->AddContent("InputField");
    // Beyond a screen's height: each field that the key leads to is scrolled into sight.
    page->AddSpace(3000);
    const ContentDataPtr password = page->AddContent("PasswordInputField");
    const auto text = [](const ContentDataPtr& field) { return field->FindComponent<InputField>()->Text(); };
    // Frames() and not Settle(): the fade must still be running while the keys are sent, and the
    // two asserts below hold the test to that.
    Frames();
    ASSERT_TRUE(LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout)->IsInputBlocked());
    Type("Erna");
    PressKey(Qt::Key_Tab);
    Type("Geheim");
    ASSERT_TRUE(LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout)->IsInputBlocked())
        << "The keys came after the fade.";
    Settle();
    // The end of the fade neither moves the keyboard nor selects the text, so this is added to
    // "Geheim".
    Type("-12");
    EXPECT_EQ(text(name), "Erna");
    EXPECT_EQ(text(password), "Geheim-12");

    // A field that the key moves to has its text selected, as a tap on a field selects it.
    const struct {
        Qt::Key key;
        QString typed;
        QStringList texts;
    } steps[] = {
        {Qt::Key_Tab, "Ida", {"Ida", "Geheim-12"}},
        {Qt::Key_Tab, "Ron", {"Ida", "Ron"}},
        {Qt::Key_Backtab, "Ed", {"Ed", "Ron"}},
    };
    // From the password field Tab wraps round to the name, where "Ida" replaces "Erna"; the next
    // Tab leads to "Ron" replacing "Geheim-12", and Backtab goes back to the name.
    for (const auto& [key, typed, texts] : steps) {
        PressKey(key);
        Type(typed);
        EXPECT_EQ(QStringList({text(name), text(password)}), texts) << typed.toStdString();
        EXPECT_TRUE(IsInFullView(InputField::BeingTyped()->Object())) << typed.toStdString();
    }
}

// Whatever covers a page hands the keyboard back to the field that was typed in last, with its caret where it was.
TEST_F(KitInputTest, TheFieldTypedInLastGetsTheKeyboardBackWhenWhatCoveredItHasGone)
{
    const auto page = ShowScreen<ContentPageLayout>();
    const ContentDataPtr first = page->AddContent("InputField");
    const ContentDataPtr second = page->AddContent("InputField");
    const auto text = [](const ContentDataPtr& field) { return field->FindComponent<InputField>()->Text(); };
    // The second field, because the first has the keyboard from the start, and getting it back
    // there would prove nothing.
    Click(second);
    Type("Er");
    SystemPopupLayout::CreateWithOkButton("Tip", "Tap the cross to skip.");
    Click("OK");
    Type("na");
    EXPECT_EQ(text(first), "");
    // "na" would replace "Er" if the field came back with its text selected.
    EXPECT_EQ(text(second), "Erna");
}

// What is typed while a tip holds the keys goes into the field afterwards, corrections included, but no return key
// presses the page's button behind the participant's back.
TEST_F(KitInputTest, KeysOnHoldGoIntoTheFieldOnceItHasTheKeyboardAgain)
{
    int presses = 0;
    const auto page = ShowScreen<ContentPageLayout>();
    auto* field = page->AddContent("InputField")->FindComponent<InputField>();
    page->AddButtonToBottom("Send", [&presses] { ++presses; });
    Settle();
    Type("Er");
    KeysOnHold held(*field);
    EXPECT_FALSE(field->IsFocused());
    Type("nx");
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(field->Text(), "Er");
    // Held are n, x, backspace and return. The field gets the "n" that is left of them, making
    // "Ern", and the return is dropped; the "a" is then typed as usual.
    held.Release();
    Type("a");
    EXPECT_EQ(field->Text(), "Erna");
    EXPECT_EQ(presses, 0);
}

TEST_F(KitInputTest, TheViewAroundADragGetsItAndASlidePanelBeforeThat)
{
    ScrollRect* list = BuildList();
    // Along the slider: x = 300 of 400 gives 0.75, and the list stays at its top, position 1.
    Drag({100, 100}, {300, 140});
    EXPECT_EQ(list->Object()->GetComponentInChildren<Slider>()->Value(), 0.75f);
    EXPECT_EQ(list->NormalizedPosition(1), 1);

    // From the tile, up by 100 of the 1600 that can be scrolled: 1 - 100 / 1600 is about 0.94. The
    // limit of 0.97 leaves room for a drag that sets in late.
    Drag({200, 230}, {200, 330});
    const float scrolled = list->NormalizedPosition(1);
    EXPECT_LT(scrolled, 0.97f);

    SceneObject* around = SceneObject::Create("Panel");
    const auto* panel = around->AddComponent<SlidePanel>();
    // With the panel as the list's parent, the same kind of drag goes to the panel, and the list
    // does not move.
    list->Object()->SetParent(around);
    Drag({200, 350}, {200, 450});
    EXPECT_EQ(panel->slides, 1);
    EXPECT_EQ(list->NormalizedPosition(1), scrolled);
    EXPECT_EQ(tileEvents, 0);
}

TEST_F(KitInputTest, TheTrackerFollowsAPointerThatIsShifted)
{
    const SceneObject* list = BuildList()->Object();
    const InputTracker& tracker = InputTracker::Instance();
    SveldInput::LatestInstance()->SetInputOffset({0, 48});
    // At a height of 160 lies the slider; the offset of 48 lifts the pointer to 208, just inside
    // the tile that begins at 200.
    input.Press({200, 160});
    EXPECT_EQ(EventSystem::Module().Pointer().position, Vector2(200, 208));
    EXPECT_EQ(tracker.ObjectUnderPointer(), list->Find("Tile"));
    EXPECT_TRUE(tracker.IsLeftButtonDown());

    input.Release({200, 160});
    EXPECT_EQ(tracker.PreviousObjectUnderPointer(), list->Find("Tile"));
    EXPECT_FALSE(tracker.IsAnyButtonDown());
}

TEST_F(KitInputTest, KeysClickAButtonThatCanBeUsed)
{
    auto* button = Build(R"(Button {} KeyboardButtonTrigger {
        KeyboardPress { key: Qt.Key_A; action: KeyboardPress.Both }
        KeyboardPress { key: Qt.Key_B; action: KeyboardPress.Up }
    })")
                       ->GetComponent<Button>();
    int clicks = 0;
    button->Clicked().Connect(this, [&] { ++clicks; });
    const auto clicksInThreeFrames = [&] { return Frames(3), std::exchange(clicks, 0); };

    input.KeyDown(Qt::Key_B);
    EXPECT_EQ(clicksInThreeFrames(), 0);
    input.KeyUp(Qt::Key_B);
    EXPECT_EQ(clicksInThreeFrames(), 1);
    // `Both` clicks in each frame while the key is down, `Up` once when it is released.
    input.KeyDown(Qt::Key_A);
    EXPECT_EQ(clicksInThreeFrames(), 3);
    button->SetInteractable(false);
    EXPECT_EQ(clicksInThreeFrames(), 0);

    button->SetInteractable(true);
    ShowScreen<ContentPageLayout>();
    // A is still held and the button usable, so only the blocked input can explain the missing
    // clicks.
    ASSERT_TRUE(LayoutManager::GetLayer(Globals::Tags::LayoutParent.ForegroundLayout)->IsInputBlocked());
    EXPECT_EQ(clicksInThreeFrames(), 0);
    input.KeyUp(Qt::Key_A);
}

TEST_F(KitInputTest, AFieldDropsBlockedCharactersAndShowsItsPasswordOnRequest)
{
    SceneObject* object = Build(R"(
        PlainText { id: label }
        InputField { id: field; textComponent: label; contentType: ContentType.Password }
        InputFieldCharBlocker { blockedCharacters: "-," }
        SceneObject { name: "Eye"; anchorMin: "0.8,0"; SceneImage {} Toggle {} InputFieldVisibilityToggle { inputField: field } }
        SceneObject { anchorMax: "0.8,1"; SceneImage {} })");
    const auto* field = object->GetComponent<InputField>();
    Tap(object);
    Type("-5,");
    // Found by its place in the template: the blocker is the third component, after the label and
    // the field.
    object->Components()[2]->SetEnabled(false);
    Type("-");
    EXPECT_EQ(field->Text(), "5-");

    for (const ContentType type : {ContentType::Standard, ContentType::Password}) {
        // The field starts as a password, so the first tap shows it and the second hides it again.
        Tap(object->Find("Eye"));
        EXPECT_EQ(field->GetContentType(), type);
    }
}

TEST_F(KitInputTest, PasswordFeedbackNeedsBothATextAndItsApproval)
{
    // Valid needs a text and a validation that returns true. An empty text gets a colour of its
    // own but keeps the good feedback, and a missing validation counts as a refusal.
    const struct {
        QString text;
        std::function<bool()> validation;
        bool valid;
        QString color;
        QString feedback;
    } cases[] = {
        {"x", [] { return true; }, true, "#7CD23D", "good"},
        {"", [] { return true; }, false, "#FFFFFF00", "good"},
        {"x", [] { return false; }, false, "#FF354D", "bad"},
        {"x", {}, false, "#FF354D", "bad"},
    };
    ContentPageLayout page;
    InputField field;
    const auto content = std::make_shared<ContentData>();
    for (const auto& entry : cases) {
        field.SetText(entry.text);
        EXPECT_EQ(PasswordInputFieldHelper::ValidateAndUpdate(&field, content, page, "good", "bad", entry.validation),
            entry.valid);
        EXPECT_EQ(content->GetReferenceTypeOverride<QString>("OutlineColor"), entry.color);
        EXPECT_EQ(content->GetReferenceTypeOverride<QString>("FeedbackColor"), entry.color);
        EXPECT_EQ(content->GetReferenceTypeOverride<QString>("FeedbackText"), entry.feedback);
    }
}

TEST_F(KitInputTest, AMultiLineFieldGrowsToItsLimitAndThenFollowsTheTyping)
{
    // The box starts at a height of 10, less than a line, so the height read below is one that the
    // controller has set.
    SceneObject* view = BuildBox({400, 10}, R"(
        ScrollRect { content: field; horizontal: false }
        MultiLineInputFieldScrollableController {}
        SceneObject {
            id: field; anchorMin: "0,1"; pivot: "0.5,1"
            SceneImage {}
            SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize }
            InputField { textComponent: label; multiLine: true }
            SceneObject { PlainText { id: label; pixelSize: 40 } }
        })",
        "Veltaro.Kit\nimport Veltaro.Sveld");
    auto* controller = view->GetComponent<MultiLineInputFieldScrollableController>();
    const auto* scroll = view->GetComponent<ScrollRect>();
    QStringList events;
    controller->OnTextfieldSelectedEvent().Connect(this, [&] { events += "selected"; });
    controller->OnTextfieldDeselectedEvent().Connect(this, [&] { events += "deselected"; });
    Frames(2);
    const float line = view->Size().y;
    EXPECT_GT(line, 40);

    Tap(view);
    Type("a\nb");
    EXPECT_NEAR(view->Size().y, 2 * line, 4);
    // Now there are 22 lines, each over 40 high, far beyond the 400 at which the view stops
    // growing. Position 0 is the end of the text, where the caret is.
    Type(QString("\nc").repeated(20));
    EXPECT_NEAR(view->Size().y, 400, 0.01);
    EXPECT_NEAR(scroll->NormalizedPosition(1), 0, 1e-4);

    Advance(0.2);
    Drag(view, {0, -150});
    EXPECT_GT(scroll->NormalizedPosition(1), 0.1);
    Tap(view);
    Tap({600, 600});
    Advance(0.2);
    // "selected" comes twice in a row, so it is not paired with "deselected".
    EXPECT_THAT(events, testing::ElementsAre("selected", "selected", "deselected"));
}

}
}
