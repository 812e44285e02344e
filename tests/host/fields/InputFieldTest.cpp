/*
 * Works input fields through taps, keys, drags and input method events and compares the signals
 * they raise, the text they hold and the picture they give. MakeField builds a field at the top of
 * the page and connects its four signals to one list, which TakeEvents hands over and empties
 * between steps. Paste and Compose send their events straight to the item that has the focus, so a
 * field must have been tapped before they are used. Several tests run for one line and for many,
 * as both kinds have to behave alike.
 */
#include "host/fields/InputField.h"

#include "host/controls/ScrollRect.h"
#include "host/input/Keyboard.h"
#include "host/text/PlainText.h"
#include "support/ui/UiTest.h"

#include <QGuiApplication>
#include <QInputMethodEvent>

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputFieldTest : public UiTest {
protected:
    /// A field that is being edited reports the end of that when the scene is cleared.
    ~InputFieldTest() override { EndLife(); }

    /// Across the top of the page.
    InputField* MakeField(bool multiLine = false, float top = 0)
    {
        SceneObject* object = SceneObject::Create("field", page);
        // Kept inactive until both texts are set, so the field's callbacks do not run while it is
        // half built.
        object->SetActive(false);
        object->SetPivot({0, 1});
        // Spans the full width at a height of 150, hanging from the page's upper edge. World y
        // points up, so a distance from the top is negative.
        object->SetPlacement({0, 1}, {1, 1}, {0, -top}, {0, 150});
        auto* field = object->AddComponent<InputField>();
        field->SetMultiLine(multiLine);
        field->SetTextComponent(AddText(object, ""));
        field->SetPlaceholder(AddText(object, "Your name"));
        object->SetActive(true);

        field->ValueChanged().Connect(this, [this](const QString& text) { events += "changed " + text; });
        field->Selected().Connect(this, [this](const QString& text) { events += "selected " + text; });
        field->Submitted().Connect(this, [this](const QString& text) { events += "submitted " + text; });
        field->EditEnded().Connect(this, [this](const QString& text) { events += "ended " + text; });
        return field;
    }

    static PlainText* AddText(SceneObject* parent, const QString& content)
    {
        auto* text = SceneObject::Create("text", parent)->AddComponent<PlainText>();
        text->Object()->SetSizeDelta({0, -10});
        text->SetTextMargin({20, 5, 20, 5});
        text->SetText(content);
        return text;
    }

    void Paste(const QString& text)
    {
        // A commit string arrives as one insertion, so filters and limits meet the whole text at
        // once.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(Window().activeFocusItem(), &event);
    }

    /// As a keyboard that predicts a word shows it before it is taken in.
    void Compose(const QString& text)
    {
        QInputMethodEvent event(text, {});
        QCoreApplication::sendEvent(Window().activeFocusItem(), &event);
    }

    // Takes in the field and the 150 rows below it, so text painted outside the field is seen too.
    QImage Picture(const QString& name = {}) { return Screenshot(name).copy(0, 0, 720, 300); }
    QStringList TakeEvents() { return std::exchange(events, {}); }

    SceneObject* const page = SceneObject::Create("page");
    QStringList events;
};

TEST_F(InputFieldTest, IsEditedFromATapUntilReturn)
{
    InputField* field = MakeField();
    Type("x");
    EXPECT_TRUE(field->Placeholder()->IsEnabled());
    Tap(field->Object());
    Type("aö");
    PressKey(Qt::Key_Backspace);
    EXPECT_FALSE(field->Placeholder()->IsEnabled());
    // Return submits and ends the edit, so the x behind it must go nowhere.
    Type("\nx");
    EXPECT_THAT(events, ElementsAre("selected ", "changed a", "changed aö", "changed a", "submitted a", "ended a"));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->AccessibleName(), "Your name");

    field->SetText("");
    EXPECT_TRUE(field->Placeholder()->IsEnabled());
}

TEST_F(InputFieldTest, TheFirstTapSelectsAllAndTheNextPlacesTheCaret)
{
    InputField* field = MakeField();
    field->SetText("old");
    Tap(field->Object());
    Type("new");
    // On a screen 1280 high this is 30 below the top, and x is just past the text margin of 20, so
    // the caret lands before the first letter.
    Tap(Vector2(21, 1250));
    Type("re");
    EXPECT_EQ(field->Text(), "renew");
}

TEST_F(InputFieldTest, EditingEndsOnceHoweverTheKeyboardIsLost)
{
    InputField* other = MakeField(false, 200);
    const std::function<void(InputField*)> ways[] = {
        [this](InputField*) { Tap(Vector2(300, 100)); },
        [&](InputField*) { Tap(other->Object()); },
        [](InputField* field) { field->SetInteractable(false); },
        [](InputField* field) { field->SetEnabled(false); },
        [](InputField* field) { field->Object()->SetActive(false); },
    };
    for (const auto& lose : ways) {
        InputField* field = MakeField();
        Tap(field->Object());
        Type("a");
        // The other field, focused since the second round, ends its own edit at the tap above.
        // Emptying the list here keeps that event out of this round.
        TakeEvents();
        lose(field);
        Type("b");
        EXPECT_THAT(TakeEvents().filter("ended"), ElementsAre("ended a"));
        EXPECT_EQ(field->Text(), "a");
        // The next field is made at the same place and would otherwise share it with this one.
        field->Object()->DestroyImmediately();
    }
    EXPECT_EQ(other->Text(), "b");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTypedAndPasted)
{
    // The number cases show that a minus counts only at the front and that a comma is taken as the
    // decimal point: in "-1,5.2e" the comma becomes the point, the later point is dropped, and
    // -1.52 remains.
    const std::tuple<ContentType, QString, QString> cases[] = {
        {ContentType::Standard, "<b>1 é😀\t", "<b>1 é😀"},
        {ContentType::IntegerNumber, "-1-2.5a٣", "-125"},
        {ContentType::DecimalNumber, "-1,5.2e", "-1.52"},
        {ContentType::Name, "Zoë d'Arc-3<", "Zoë d'Arc-"},
        {ContentType::EmailAddress, " a+b@c@.de ", "a+b@c.de"},
        {ContentType::PhoneNumber, "0+49 (30)+1", "+49301"},
    };
    for (const bool multiLine : {false, true}) {
        InputField* field = MakeField(multiLine);
        Tap(field->Object());
        for (const auto& [type, typed, kept] : cases) {
            field->SetContentType(type);
            field->SetText("");
            Type(typed);
            EXPECT_EQ(field->Text(), kept);
            // The same text now comes in a single insertion and has to be filtered just like typed
            // keys.
            field->SetText("");
            Paste(typed);
            EXPECT_EQ(field->Text(), kept);
        }
    }
}

TEST_F(InputFieldTest, TheLimitAndValidatorsRefuseOnlyTheNewCharacters)
{
    InputField* field = MakeField();
    field->SetText("1255");
    field->SetCharacterLimit(6);
    // A null character refuses the typed one; any other is what gets inserted.
    field->AddValidator(this, [](const QString&, int, QChar typed) { return typed == '-' ? QChar() : typed; });
    Tap(field->Object());
    TakeEvents();
    Type("-");
    EXPECT_THAT(events, IsEmpty());

    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    // The caret stands between 12 and 55. The minus is refused by the validator and 3 makes 12355,
    // but the emoji takes two UTF-16 units and would make seven, so it is left out whole.
    Type("-3😀");
    field->RemoveValidators(this);
    // Without the validator the minus is allowed, and as one place is left, only this first
    // character goes in.
    Paste("-45");
    EXPECT_THAT(events, ElementsAre("changed 12355", "changed 123-55"));
}

TEST_F(InputFieldTest, AWordThatIsStillBeingComposedNeverShowsMoreThanTheLimit)
{
    InputField* field = MakeField();
    field->SetText("1234");
    field->SetCharacterLimit(6);
    Tap(field->Object());
    PressKey(Qt::Key_End);
    TakeEvents();
    Compose("a");
    EXPECT_THAT(events, IsEmpty()) << "A word within the limit stays the keyboard's until it is done.";
    // Four characters and three composed ones would make seven, so the word is cut to "ab" and
    // taken in at once, which raises the change.
    Compose("abc");
    EXPECT_THAT(events, ElementsAre("changed 1234ab"));
    EXPECT_EQ(field->Text(), "1234ab");
    // What the user sees is the text taken in plus the word still being composed. A word left in
    // composition after the cut would appear twice here.
    const auto shown = Window().activeFocusItem()->inputMethodQuery(Qt::ImSurroundingText).toString()
        + Window().activeFocusItem()->property("preeditText").toString();
    EXPECT_EQ(shown, "1234ab");
}

TEST_F(InputFieldTest, AHandlerMayReplaceTheTextOrCloseTheScreen)
{
    for (const bool multiLine : {false, true}) {
        InputField* field = MakeField(multiLine);
        field->ValueChanged().Connect(this, [field](const QString& text) {
            // SetText raises the signal again from within this handler. So 7 becomes 10, the first
            // 5 makes 105 and destroys the field during its own signal, and the second 5 finds no
            // field to go to.
            if (text == "7")
                field->SetText("10");
            if (text.size() == 3)
                field->Object()->DestroyImmediately();
        });
        Tap(field->Object());
        TakeEvents();
        Type("755");
        EXPECT_THAT(events, ElementsAre("changed 7", "changed 10", "changed 105", "ended 105"));
    }
}

TEST_F(InputFieldTest, APasswordIsHiddenUntilItIsShown)
{
    InputField* field = MakeField();
    field->SetContentType(ContentType::Password);
    field->SetText("abc");
    // Both texts have three characters, so equal pictures mean that no letter shows through.
    const QImage hidden = Picture();
    field->SetText("xyz");
    EXPECT_EQ(Picture(), hidden);
    field->SetContentType(ContentType::Standard);
    EXPECT_NE(Picture(), hidden);

    Tap(field->Object());
    // The type is Standard by now, but showing a password must not take away the hint that tells
    // the keyboard to treat it as sensitive.
    EXPECT_TRUE(Window().activeFocusItem()->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhSensitiveData);
}

TEST_F(InputFieldTest, SeveralLinesAskForRoomAndScrollWithinWhatTheyGet)
{
    InputField* field = MakeField(true);
    Tap(field->Object());
    const float oneLine = field->PreferredSize(1);
    // The 20 above the line height are the 10 by which the text is smaller than the field and its
    // margins of 5 above and below.
    EXPECT_NEAR(oneLine, 44 + 20, 1);
    Type("1\n2\n3\n4\n" + QString(30, 'm'));
    // The four short lines and the thirty letters, which wrap once, make six lines, five more than
    // before.
    EXPECT_NEAR(field->PreferredSize(1), oneLine + 5 * 44, 3);

    const QImage before = Picture();
    Type("!");
    // Six lines do not fit into 150, so the mark at the end is visible only if the field has
    // scrolled to the caret.
    EXPECT_NE(Picture(), before);
    QImage blank = before.copy(0, 150, 720, 150);
    blank.fill(Qt::white);
    // The rows below the field must stay white, as scrolled text may not paint past its edge.
    EXPECT_EQ(before.copy(0, 150, 720, 150), blank);
}

TEST_F(InputFieldTest, LeavesDragsAndTheBackKeyToThePage)
{
    SceneObject* view = SceneObject::Create("view");
    page->SetParent(view);
    page->SetSizeDelta({0, 1000});
    view->AddComponent<ScrollRect>()->SetContent(page);
    InputField* field = MakeField(false, 1000);
    Drag(field->Object(), {0, 200});
    // Part of the drag may be used up before scrolling starts, so the page need not move the full
    // 200. The field must not take the drag for a tap and begin an edit.
    EXPECT_GT(page->AnchoredPosition().y, 100);
    EXPECT_THAT(events, IsEmpty());

    Tap(field->Object());
    Type("a");
    input.Key(Keyboard::BackKey);
    Frames();
    // The key must get past the field being edited, so that the page can still act on it.
    EXPECT_TRUE(Keyboard::WentDown(Keyboard::BackKey));
    EXPECT_EQ(field->Text(), "a");
}

}
}
