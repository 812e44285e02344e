/*
 * Uses the question screen as a participant does, by typing, tapping, dragging and going back, and
 * compares what is shown, whether Continue is active and which answers are sent. The fixture
 * collects number answers and small notifications from the app's events, while text and choice
 * answers arrive through callbacks given with the question. Asking a question opens a new screen
 * in `screen`, which the helpers then work on, so a question has to be asked first. The collected
 * answers and notices run on from one question to the next within a test, unless the test clears
 * them.
 */
#include "app/events/UiEvents.h"
#include "app/localization/Loca.h"
#include "foundation/events/EventManager.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "host/controls/Slider.h"
#include "host/fields/InputField.h"
#include "screens/exercise/questions/QuestionLayout.h"
#include "support/kit/KitTest.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/pickers/ScrollTimePicker.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class QuestionScreenTest : public KitTest {
protected:
    // Listens before any question is asked, so that no answer or notice is missed.
    QuestionScreenTest()
    {
        GetEventManager<QuestionEvents>().AddListener(QuestionEvents::NumberQuestionAnswered, this,
            [this](const NumberQuestionAnsweredArgs& args) { numbers.push_back(*args.Answer()); });
        GetEventManager<UiEvents>().AddListener(UiEvents::SmallNotificationRequested, this,
            [this](const SmallNotificationArgs& args) { said.push_back(args.Text()); });
    }

    // `settings` is the inside of the answerSettings object without its braces, such as "step":5.
    // An empty text gives a question with empty settings.
    void AskForNumber(const QByteArray& settings)
    {
        screen = ShowScreen<QuestionLayout>();
        screen->SetNumberQuestion(*Json::Read<NumberQuestion>(
            R"({"text":"How many?","description":{"longDescription":"Count them."},"answerSettings":{)" + settings
            + "}}"));
        Settle();
    }

    // Each answer that is sent adds the texts of its choices in the order received and then a
    // semicolon. A and C sent together give "AC;", while sending them one after the other gives
    // "A;C;".
    void AskForChoice(const AnswerOptions& options, bool addConfirmButton, const QString& text = "Which?",
        const QString& description = "")
    {
        screen = ShowScreen<QuestionLayout>();
        screen->SetMultipleChoiceQuestion(MultipleChoiceQuestion::Create(text, description, options), addConfirmButton,
            [this](const MultipleChoiceQuestionAnsweredArgs& args) {
                for (const AnswerChoice& choice : args.Answer())
                    chosen += *choice.Text();
                chosen += ';';
            });
        Settle();
    }

    // Each letter serves as both id and text, so "ABC" gives three choices that can be tapped by
    // their letter.
    static List<AnswerChoice> Choices(const QString& letters)
    {
        List<AnswerChoice> choices;
        for (const QChar letter : letters)
            choices.emplace_back(QString(letter), QString(letter));
        return choices;
    }

    // The result is dereferenced unchecked, so the question asked must have such a control.
    template <class Control>
    Control& Find() const
    {
        return *screen->Layout()->FindComponent<Control>();
    }

    // What is typed takes the place of what the field held before, and several tests enter one
    // number after another relying on that. The field stays in editing until something ends it,
    // such as Return or a tap elsewhere.
    void Enter(const QString& text)
    {
        Tap(Find<InputField>().Object());
        Type(text);
    }

    // Opens the long description by a tap on the question and leaves it again. It looks for the
    // texts that `AskForNumber` puts into its question, so it fits just those questions.
    void ReadMoreAndComeBack()
    {
        Click("How many?");
        EXPECT_THAT(ShownTexts(), Contains("Count them."));
        PressBack();
        Settle();
    }

    // Looks the button up by its English caption, so it cannot be used once a test has changed the
    // language.
    static bool CanContinue() { return FindText("Continue")->GetComponentInParent<Selectable>()->IsInteractable(); }

    std::shared_ptr<QuestionLayout> screen;
    // Not cleared by a new question, so a test can compare the answers to several questions as one
    // sequence.
    std::vector<float> numbers;
    QString chosen;
    /// What the small notifications said.
    QStringList said;
};

TEST_F(QuestionScreenTest, ATypedNumberSnapsOnlyWhenTheEditingEnds)
{
    // With a step of 5 and no minimum, valid numbers are the multiples of 5 up to 600.
    AskForNumber(R"("presentationType":"InputBox","step":5,"answerRange":{"maxValue":600})");
    Enter("15");
    Click("Continue");
    EXPECT_THAT(numbers, ElementsAre(15));

    // The tap that makes the number change must not also send it, unseen.
    Enter("17");
    // While it is being edited, 17 stays as typed, and it lies on no step.
    EXPECT_FALSE(CanContinue());
    const Vector2 button = CenterOf(FindText("Continue"));
    // Press and release are sent separately, with time between them, because the press already
    // ends the editing. The number turns from 17 to 15 and Continue becomes active while the
    // finger is still down, and the release must not count as a tap on it.
    input.Press(button);
    Advance(0.2);
    input.Release(button);
    Frames();
    EXPECT_EQ(Find<InputField>().Text(), "15");
    // Still the one answer from before: the corrected 15 is shown but has not been sent.
    EXPECT_THAT(numbers, ElementsAre(15));
    EXPECT_TRUE(CanContinue());

    // The first lies on a step but above the maximum, the second is no number at all, and the
    // third is far beyond the range.
    for (const char* text : {"605", "-", "9999999999999999999999999999999999999999"}) {
        Enter(text);
        PressKey(Qt::Key_Return);
        EXPECT_FALSE(CanContinue()) << text;
    }
    // Refused input is an ordinary event for this screen, so nothing may have been logged.
    ExpectCleanLog();
}

TEST_F(QuestionScreenTest, ANumberOutOfRangeSaysWhyItCannotBeSent)
{
    // The sentence depends on which limits exist: both, just the lower one or just the upper one.
    const struct {
        const char* range;
        const char* typed;
        const char* said;
    } cases[] = {
        {R"({"minValue":1,"maxValue":60})", "63", "Please enter a number from 1 to 60."},
        {R"({"minValue":1.5})", "-4", "Please enter a number of at least 1.5."},
        {R"({"maxValue":60})", "9999999999999999999999999999999999999999", "Please enter a number of at most 60."},
    };
    for (const auto& [range, typed, said] : cases) {
        SCOPED_TRACE(typed);
        AskForNumber(QByteArray(R"("presentationType":"InputBox","answerRange":)") + range);
        // A valid number comes first, to show that the explanation appears because of the wrong
        // one and is not there from the start.
        Enter("3");
        PressKey(Qt::Key_Return);
        EXPECT_THAT(ShownTexts(), Not(Contains(said)));
        Enter(typed);
        PressKey(Qt::Key_Return);
        Frames();
        EXPECT_FALSE(CanContinue());
        EXPECT_THAT(ShownTexts(), Contains(said));
    }
    Screenshot("number-out-of-range");
    // Works on the question of the last case, with its maximum of 60. The explanation has to go
    // while the new number is still being typed, without Return.
    Enter("3");
    EXPECT_THAT(ShownTexts(), Not(Contains("Please enter a number of at most 60.")));
    EXPECT_TRUE(CanContinue());
}

// Where a slider starts is nobody's answer: a participant who only taps Continue must not send the minimum.
TEST_F(QuestionScreenTest, ASliderAnswersOnceTouchedWithTheStepThatItShowsAndNeverPassesItsMaximum)
{
    // From 2 in steps of 4 the slider can stand at 2, 6 and 10. The next would be 14, which is
    // above 13, so 10 is the highest value it may give.
    AskForNumber(R"("presentationType":"Slider","step":4,"answerRange":{"minValue":2,"maxValue":13})");
    EXPECT_FALSE(CanContinue());
    // Tapping the handle leaves it where it is, but turns the value shown into the participant's
    // answer.
    Tap(Find<Slider>().Handle());
    EXPECT_EQ(Find<Slider>().Value(), 2);
    Click("Continue");
    // Pulled far to the right, the slider must stop at its last whole step and not at the maximum
    // itself.
    Drag(Find<Slider>().Handle(), {700, 0});
    EXPECT_EQ(Find<Slider>().Value(), 10);
    Click("Continue");
    EXPECT_THAT(numbers, ElementsAre(2, 10));
}

TEST_F(QuestionScreenTest, AGreyContinueSaysWhatTheAnswerLacks)
{
    // An empty `typed` means that the control is left untouched. For 33 both neighbouring steps
    // are named, 30 and 35. For 11 just 10 is named, since 15 would exceed the maximum of 12. For
    // 605, which lies on a step, the range is the reason given.
    const struct {
        const char* settings;
        const char* typed;
        const char* said;
    } cases[] = {
        {R"("presentationType":"InputBox","step":5,"answerRange":{"minValue":0,"maxValue":600})", "",
            "Please type a number first."},
        {R"("presentationType":"InputBox","step":5,"answerRange":{"minValue":0,"maxValue":600})", "33",
            "Only steps of 5 are possible, such as 30 or 35."},
        {R"("presentationType":"InputBox","step":5,"answerRange":{"minValue":0,"maxValue":12})", "11",
            "Only steps of 5 are possible, such as 10."},
        {R"("presentationType":"InputBox","step":5,"answerRange":{"minValue":0,"maxValue":600})", "605",
            "Please enter a number from 0 to 600."},
        {R"("presentationType":"Slider","step":1,"answerRange":{"minValue":0,"maxValue":10})", "",
            "Please move the slider to your answer first."},
        {R"("presentationType":"YearPicker","answerRange":{"minValue":1920,"maxValue":2010})", "",
            "Please choose a year first."},
    };
    for (const auto& [settings, typed, words] : cases) {
        SCOPED_TRACE(typed);
        AskForNumber(settings);
        if (*typed)
            Enter(typed);
        // Drops notices that came up earlier, so that the list holds just what the tap on the grey
        // button brings.
        said.clear();
        // The button is grey but still has to react to a tap, with a notice in place of an answer.
        Click("Continue");
        EXPECT_THAT(said, ElementsAre(words));
    }

    // At least two answers are needed here, and one is ticked.
    AskForChoice(AnswerOptions(2, 3, Choices("ABC")), true);
    Click("A");
    said.clear();
    Click("Continue");
    EXPECT_THAT(said, ElementsAre("Please choose at least 2 answers."));
    Screenshot("grey-continue");

    screen = ShowScreen<QuestionLayout>();
    // The callback is empty because no answer is expected from an incomplete address.
    screen->SetTextQuestion(TextQuestion::Create("Where?", "", Enums::TextFormat::Email, "", false, false), {});
    Settle();
    Enter("name@");
    said.clear();
    Click("Continue");
    EXPECT_THAT(said, ElementsAre("Please enter a whole e-mail address, such as name@example.org."));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_THAT(numbers, testing::IsEmpty()) << "a grey button sends nothing";
}

TEST_F(QuestionScreenTest, WhatWasEnteredIsStillShownAfterReadingMore)
{
    AskForNumber(R"("presentationType":"InputBox")");
    // A comma is taken as the decimal sign, and the field later shows a point in its place.
    Enter("2,5");
    ReadMoreAndComeBack();
    EXPECT_EQ(Find<InputField>().Text(), "2.5");
    Click("Continue");

    AskForNumber(R"("presentationType":"Slider","step":1,"answerRange":{"minValue":10,"maxValue":20})");
    // A tap on the middle of a slider from 10 to 20 sets it to 15.
    Tap(Find<Slider>().Object());
    ReadMoreAndComeBack();
    EXPECT_EQ(Find<Slider>().Value(), 15);
    Click("Continue");

    // The month is chosen by its short name, shown by its full name and sent as its number, 12 for
    // December.
    AskForNumber(R"("presentationType":"MonthPicker","placeholderText":"Month","answerRange":{"maxValue":15})");
    Click("Month");
    Click("Dec");
    Click("OK");
    ReadMoreAndComeBack();
    EXPECT_THAT(ShownTexts(), Contains("December"));
    Click("Continue");

    // One answer from each of the three questions, in the order asked: coming back from the
    // description neither sent nor lost anything.
    EXPECT_THAT(numbers, ElementsAre(2.5f, 15, 12));
    ExpectCleanLog();
}

TEST_F(QuestionScreenTest, FaultySettingsAreLoggedAndLeaveAWayOn)
{
    // A slider without a maximum is replaced by a field to type in. A step of 0 or missing
    // settings leave no field, and the participant is told to skip the question.
    const std::pair<const char*, bool> cases[] = {{R"("presentationType":"Slider","answerRange":{"minValue":0})", true},
        {R"("presentationType":"InputBox","step":0)", false}, {"", false}};
    for (const auto& [settings, hasField] : cases) {
        AskForNumber(settings);
        // Each faulty question is reported exactly once. Taking the log also empties it for the
        // next case.
        EXPECT_EQ(TakeLog(LogType::Error).size(), 1) << settings;
        EXPECT_EQ(screen->Layout()->FindComponent<InputField>() != nullptr, hasField) << settings;
        EXPECT_EQ(ShownTexts().join(' ').contains("Please skip it"), !hasField) << settings;
    }
}

TEST_F(QuestionScreenTest, TextFieldsTakeOnlyWhatTheirFormatAllows)
{
    // For the phone number, blanks and brackets vanish and a single plus stands in front, whatever
    // the order of typing. A name is cut after 20 characters: the leading blank and the letters
    // from a to s.
    const struct {
        Enums::TextFormat format;
        bool isNameInput;
        const char *invalid, *rest, *answer;
    } cases[] = {{Enums::TextFormat::PhoneNumber, false, "49 (30)+", "23125000", "+493023125000"},
        {Enums::TextFormat::Name, true, " ", "abcdefghijklmnopqrstuvwxyz", " abcdefghijklmnopqrs"}};
    for (const auto& each : cases) {
        // Belongs to one case, so an answer left from the case before cannot make this one pass.
        QString answer;
        screen = ShowScreen<QuestionLayout>();
        screen->SetTextQuestion(TextQuestion::Create("Who?", "", each.format, "", false, each.isNameInput),
            [&answer](const TextQuestionAnsweredArgs& args) { answer = args.Answer(); });
        Settle();
        Enter(each.invalid);
        // The beginning alone is not a valid answer. It becomes one with the rest, which is typed
        // into the same field without a new tap.
        EXPECT_FALSE(CanContinue());
        Type(each.rest);
        Click("Continue");
        EXPECT_EQ(answer, each.answer);
    }
}

TEST_F(QuestionScreenTest, ThereIsRoomForTheKeyboardWhileAFieldIsEdited)
{
    // The room is an extra entry at the very end of the page, known by its id.
    const auto hasRoom = [this] { return screen->MainContainer()->Contents().back()->Id() == "KeyboardSpace"; };
    AskForNumber(R"("presentationType":"InputBox")");
    Enter("1");
    PressKey(Qt::Key_Return);
    // The field is edited again right after the editing ended. The removal of the room that the
    // first Return set off must not take effect now, and the second that follows gives it time to
    // show if it did.
    Enter("2");
    Advance(1);
    EXPECT_TRUE(hasRoom());
    PressKey(Qt::Key_Return);
    // The room stays for a moment after the editing has ended and is gone 0.4 seconds later.
    EXPECT_TRUE(hasRoom());
    Advance(0.4);
    EXPECT_FALSE(hasRoom());
}

TEST_F(QuestionScreenTest, ChoicesFollowTheirCount)
{
    // With one answer and no confirm button, the tap itself sends it. With the button, B takes the
    // place of A, and a second tap on B does not undo it. When two are allowed, a third can still
    // be ticked, but Continue then sends nothing until one is removed, which leaves "AC;". In the
    // last case Continue is there without being asked for, as several answers are possible, and
    // the order of the taps is kept.
    const struct {
        int most;
        bool addConfirmButton;
        QStringList taps;
        const char* answers;
    } cases[] = {
        {1, false, {"B"}, "B;"},
        {1, true, {"Continue", "A", "B", "B", "Continue"}, "B;"},
        {2, true, {"A", "B", "C", "Continue", "B", "Continue"}, "AC;"},
        {2, false, {"C", "A", "Continue"}, "CA;"},
    };
    for (const auto& [most, addConfirmButton, taps, answers] : cases) {
        chosen.clear();
        AskForChoice(AnswerOptions(1, most, Choices("ABC")), addConfirmButton);
        for (const QString& text : taps)
            Click(text);
        // The whole text is compared, so an answer sent too early or twice would show up as well.
        EXPECT_EQ(chosen, answers);
        Screenshot(Format("choices-{0}-{1}", most, addConfirmButton));
    }
    // A tick without a box makes room for itself beside the text.
    EXPECT_GT(CenterOf(FindText("A")).x, CenterOf(FindText("B")).x + 10);
    // Uses the question of the last case. Once its ticks are removed, the least count of one is no
    // longer met.
    screen->ResetMultipleChoiceButtonStates();
    EXPECT_FALSE(CanContinue());
}

TEST_F(QuestionScreenTest, TheTimePickersButtonIsInViewAlsoInLandscape)
{
    screen = ShowScreen<QuestionLayout>();
    screen->SetTimeQuestion(TimeQuestion::Create("From when?", "The earliest time", "Earliest time"));
    Settle();
    Click("Earliest time");
    // The picker is opened once and stays open while the window changes, ending with the smallest
    // size.
    for (const QSize size : {QSize(720, 1280), QSize(1280, 720), QSize(360, 640)}) {
        Resize(size);
        Settle();
        EXPECT_TRUE(IsInFullView(FindText("OK"))) << size.width() << 'x' << size.height();
    }
}

TEST_F(QuestionScreenTest, TheButtonOfAShortQuestionLiesInTheWindowAlsoOnAPhoneOnItsSide)
{
    Loca::SetCurrentLanguageCode("de-DE");
    // `opens` names a text to tap first and is empty where the button belongs to the question
    // itself. `button` is the caption that must be in view.
    const struct {
        const char* name;
        QByteArray json;
        const char* opens;
        const char* button;
    } cases[] = {
        {"phone",
            R"({"text":"Unter welcher Nummer dürfen wir Sie anrufen?","description":{"shortDescription":"Beginnen Sie )"
            R"(mit + und der Ländervorwahl, ohne Leerzeichen. Sie dürfen sich eine ausdenken."},"answerSettings":)"
            R"({"format":"PhoneNumber","placeholderText":"+493023125000"}})",
            "", "Weiter"},
        {"walk",
            R"({"text":"Wann waren Sie zuletzt spazieren?","description":{"shortDescription":"Bitte geben Sie Tag und )"
            R"(Uhrzeit an."},"answerSettings":{"presentationType":"DateTime","placeholderText":"Datum wählen",)"
            R"("timePlaceholderText":"Uhrzeit wählen"}})",
            "", "Weiter"},
        {"getting-up",
            R"({"text":"Um wie viel Uhr sind Sie heute aufgestanden?","answerSettings":{"placeholderText":)"
            R"("Uhrzeit wählen"}})",
            "Uhrzeit wählen", "OK"},
    };
    for (const auto& [name, json, opens, button] : cases) {
        SCOPED_TRACE(name);
        screen = ShowScreen<QuestionLayout>();
        // The close button is shown as well, so that the page is tested with the room it takes.
        screen->ShowCloseButton({});
        // The names are C strings, so one side is made a QString to compare the characters and not
        // the pointers.
        if (QString(name) == "phone")
            screen->SetTextQuestion(*Json::Read<TextQuestion>(json));
        else if (QString(name) == "walk")
            screen->SetDateTimeQuestion(*Json::Read<DateTimeQuestion>(json));
        else
            screen->SetTimeQuestion(*Json::Read<TimeQuestion>(json));
        Settle();
        if (*opens)
            Click(opens);
        // As the question opens, with its top in view.
        AtEachWindowSize(Format("short-question-{0}", name), [&] {
            // The position runs from 0 at the bottom to 1 at the top. It is set anew for each
            // size, because a change of size can leave the page scrolled.
            screen->ScrollView()->FindComponent<ScrollRect>()->SetVerticalNormalizedPosition(1);
            Frames(2);
            // Measures the whole button around the caption, since a caption can be in view while
            // the button's edge is cut off.
            EXPECT_TRUE(IsInFullView(FindText(button)->GetComponentInParent<Selectable>()->Object()));
        });
        screen->Close();
    }
}

TEST_F(QuestionScreenTest, WheelsTurnedAndLeftWithBackOpenAgainAtTheirOwnTime)
{
    screen = ShowScreen<QuestionLayout>();
    screen->SetTimeQuestion(TimeQuestion::Create("From when?", "", "Earliest time"));
    // The picker has no selected time while its wheels are turning, so frames pass until it has
    // one. The limit of 600 frames keeps a wheel that never rests from blocking the test.
    const auto atRest = [this] {
        const auto& picker = Find<ScrollTimePicker>();
        for (int frames = 0; frames < 600 && !picker.HasSelectionTime(); ++frames)
            Frames();
        return picker.SelectedTime();
    };
    Click("Earliest time");
    // The starting time is read from the picker and not assumed, so the test does not depend on
    // what that time is.
    const TimeSpan own = atRest();
    Drag(Find<ScrollPicker>().Object(), {0, 400});
    // Without this check the test would also pass if the drag had missed the wheel.
    EXPECT_NE(atRest(), own) << "The wheel did not turn.";

    // Back leaves the picker without confirming, so the turned time has to be forgotten.
    PressBack();
    Click("Earliest time");
    EXPECT_EQ(atRest(), own);
    ExpectCleanLog();
}

TEST_F(QuestionScreenTest, TheQuestionStaysInViewAboveAnswersThatScroll)
{
    const List<TitledAnswersGroup> groups{TitledAnswersGroup("g", "Letters", Choices("ABCDEFGHIJ"))};
    // The choice with an empty id is expected to be left out of the page.
    const AnswerOptions options(1, 1, List<AnswerChoice>{AnswerChoice("", "Without an id")}, groups);
    AskForChoice(options, true);
    EXPECT_THAT(ShownTexts(), Not(Contains("Without an id")));
    // The last of ten answers, which brings the page to scroll while the question has to stay
    // visible above it.
    Click("J");
    EXPECT_TRUE(IsInFullView(FindText("Which?")));
    // The question may stand in the fixed header or in the scrolled page, but must not be shown
    // twice.
    EXPECT_EQ(ShownTexts().count("Which?"), 1);

    // A tap on the title of the group folds its answers away. The page is then short, and the
    // fixed header is no longer needed.
    Click("Letters");
    Frames(2);
    EXPECT_THAT(ShownTexts(), ElementsAre("Which?", "Letters", "Continue"));
    EXPECT_FALSE(screen->Header()->IsVisible());

    // Pinned, this one would leave no room for the answers.
    AskForChoice(options, true, QString("A very long question. ").repeated(30));
    EXPECT_FALSE(screen->Header()->IsVisible());
}

// The app's own scales and its list of troubles, and a scale of the backend's, as they are asked. A list may stand in
// two columns on a window on its side, read row by row as a scale must be, or in one.
TEST_F(QuestionScreenTest, OnItsSideAShortQuestionShowsItsAnswersInTheirOrderAndItsButtonWhole)
{
    // Joins prefix and name into a key, such as "btn_performance_" and "Good", and looks it up in
    // the current language. It must therefore be called after the language has been set.
    const auto keys = [](const char* prefix, const QStringList& names) {
        QStringList texts;
        for (const QString& name : names)
            texts.push_back(Loca::Get(prefix + name).ToString());
        return texts;
    };
    // Gives the rectangle of the whole answer button around a text, because a comparison of the
    // texts alone would miss buttons that overlap.
    const auto rectOf = [](const QString& text) {
        const auto corners = FindText(text)->GetComponentInParent<Selectable>()->Object()->WorldCorners();
        return Rect::FromCorners(corners[0], corners[2]);
    };
    for (const QString language : {"en-US", "de-DE"}) {
        Loca::SetCurrentLanguageCode(language);
        const bool german = language == "de-DE";
        const QStringList rating{"VeryGood", "Good", "Average", "Bad", "VeryBad"};
        // Built anew for each language, since the texts are translated while the table is filled.
        const struct {
            const char* name;
            QString question;
            QString description;
            QStringList choices;
        } cases[] = {
            {"sleep", german ? "Wie haben Sie letzte Nacht geschlafen?" : "How did you sleep last night?",
                german ? "Bitte wählen Sie eine Antwort." : "Please choose one answer.",
                german ? QStringList{"Gut", "Einigermaßen", "Schlecht"} : QStringList{"Well", "Fairly well", "Badly"}},
            {"concentration", Loca::Get("descr_question_concentration").ToString(), "",
                keys("btn_concentration_", rating)},
            {"performance", Loca::Get("descr_question_performance").ToString(), "", keys("btn_performance_", rating)},
            {"trouble", Loca::Get("descr_question_problems").ToString(), "",
                keys("btn_problems_", {"NotEnoughTime", "SmallScreen", "DarkScreen", "NoGlasses", "Typo", "Other"})},
        };
        for (const auto& [name, question, description, texts] : cases) {
            List<AnswerChoice> choices;
            for (const QString& text : texts)
                choices.emplace_back(text, text);
            // There is no screen before the first case. After that the old one is closed, so that
            // texts are not found on two screens.
            if (screen)
                screen->Close();
            AskForChoice(AnswerOptions(1, 1, choices), true, question, description);
            AtEachWindowSize(Format("short-choice-{0}-{1}", name, language), [&] {
                screen->ScrollView()->FindComponent<ScrollRect>()->SetVerticalNormalizedPosition(1);
                Frames(2);
                // Each after the one before it: beside it in its row, or below it; y points up.
                for (qsizetype next = 1; next < texts.size(); ++next) {
                    const Rect before = rectOf(texts[next - 1]);
                    const Rect after = rectOf(texts[next]);
                    // Two answers share a row if their heights overlap. In two columns the second
                    // stands beside the first, while the third is compared with the second and has
                    // to lie below it.
                    const bool inItsRow = after.Min().y < before.Max().y && after.Max().y > before.Min().y;
                    // Below means that the upper edge is no higher than the lower edge of the one
                    // before, with 1 allowed for rounding.
                    EXPECT_TRUE(inItsRow ? after.Min().x >= before.Max().x : after.Max().y <= before.Min().y + 1)
                        << texts[next - 1].toStdString() << ", then " << texts[next].toStdString();
                }
                const QString button = Loca::Get("btn_continue").ToString();
                // Upright, the button and the answers may lie further down the page, so just their
                // order is tested there.
                if (Screen::Size().x > Screen::Size().y) {
                    EXPECT_TRUE(IsInFullView(FindText(button)->GetComponentInParent<Selectable>()->Object()));
                    // Up to five short answers show whole at once; only the trouble list may need to scroll.
                    for (const QString& text : texts.size() <= 5 ? texts : QStringList()) {
                        EXPECT_TRUE(IsInFullView(FindText(text)->GetComponentInParent<Selectable>()->Object()))
                            << text.toStdString();
                    }
                }
            });
        }
    }
    // The last question asked is still open: the list of troubles in German. Nothing was sent
    // before, so `chosen` holds just this answer.
    Click(Loca::Get("btn_problems_Other").ToString());
    Click("Weiter");
    EXPECT_EQ(chosen, "Etwas anderes;");
}

}
}
