/*
 * Answers whatever question is shown without knowing its kind. An Attempt tries pickers, slider,
 * text field and choices in turn, and each step does nothing if the screen has no such control. It
 * then confirms if the button can be used, and skips the question if not. All random choices come
 * from the participant's dice.
 */
#include "devtools/robot/players/QuestionPlayer.h"

#include "devtools/robot/Participant.h"
#include "devtools/robot/players/Pickers.h"
#include "host/controls/Slider.h"
#include "host/fields/InputField.h"
#include "host/values/DateTime.h"
#include "ui/kit/base/Globals.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro {

namespace {

namespace Contents = Globals::Contents;

/// One attempt at the question on a screen.
class Attempt {
public:
    Attempt(Participant& participant, const OpenScreen& screen)
        : _robot(participant.Hands())
        , _dice(participant.Dice())
        , _screen(screen)
    {
    }

    void Run()
    {
        // Pickers come first, because an open one puts its own button in the place of the
        // question's.
        UsePickers();
        MoveSlider();
        Type();
        Choose();
        // A tap on a choice may have answered the question and closed the screen, which leaves
        // nothing to confirm.
        if (!_screen.IsOpen())
            return;
        if (CanConfirm())
            return _robot.Tap(_confirmButton);
        // The answer was not accepted, so the question is closed and the offer to skip it is
        // taken.
        _robot.Tap(Target::Part(Globals::Layouts::Question.Content.CloseButton).Within(_screen));
        _robot.Tap("btn_skip_question");
    }

private:
    Target Own(const QString& contentId) const { return Target::Content(contentId).Within(_screen); }

    bool CanConfirm() const
    {
        const SceneObject* button = _confirmButton.Find();
        // Being shown is not enough: the button also has to accept taps, which is how the attempt
        // tells that an answer will do.
        return button && button->GetComponent<Selectable>()->IsInteractable();
    }

    void UsePickers()
    {
        // An attempt that was interrupted may have left one open.
        WorkOpenPicker();
        const Target buttons = Own(Contents::PickerButton);
        // The buttons are searched anew each round, since a picker opens and closes in between.
        for (size_t index = 0; index < buttons.FindAll().size(); ++index) {
            _robot.Tap(buttons.Nth(index));
            WorkOpenPicker();
        }
    }

    void WorkOpenPicker()
    {
        constexpr int DaysBack = 3000;
        constexpr int MinutesPerDay = 24 * 60;
        // The date is 0 to 2999 days back, as the upper bound of bounded is excluded. The time is
        // given in minutes alone, 0 to 1439, so 754 stands for 12:34.
        if (Robot::Sees(Own(Contents::DatePicker)))
            PickDate(_robot, DateTime::Now().Date().addDays(-_dice.bounded(DaysBack)));
        else if (Robot::Sees(Own(Contents::TimePicker)))
            PickTime(_robot, TimeSpan(0, _dice.bounded(MinutesPerDay), 0));
        else
            return;
        _robot.Tap(_confirmButton);
    }

    void MoveSlider()
    {
        // bounded(0.9) yields 0 up to but not including 0.9, so the tap lands between 5% and 95%
        // of the width and stays off the ends.
        if (const Target slider = Target::With<Slider>().Within(_screen); Robot::Sees(slider))
            _robot.Tap(slider, {0.05f + static_cast<float>(_dice.bounded(0.9)), 0.5f});
    }

    void Type()
    {
        const Target target = Target::With<InputField>().Within(_screen);
        if (!Robot::Sees(target))
            return;
        const auto* field = target.Find()->GetComponent<InputField>();
        // In a field of several lines, Return would add a line instead of ending the input.
        const bool endsWithReturn = !field->IsMultiLine();
        // The candidates are tried in turn, each by a new Fill, until one makes the question
        // confirmable.
        for (const QString& text : TextsFor(field->GetContentType())) {
            _robot.Fill(target, text);
            if (endsWithReturn)
                _robot.PressKey(Qt::Key_Return);
            if (CanConfirm())
                return;
        }
    }

    QStringList TextsFor(ContentType type)
    {
        switch (type) {
        case ContentType::Name:
            return {"Robin"};
        case ContentType::EmailAddress:
            return {"robin@example.org"};
        case ContentType::PhoneNumber:
            return {"+493023125000"};
        // A random number comes first, then 1, then each run of digits in the screen's texts.
        // "Between 18 and 99" adds "18" and "99".
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            // The range cannot be seen, but the question's texts often name its bounds.
            return QStringList{ToText(_dice.bounded(100)), "1"}
            + _screen.Texts().join(' ').split(QRegularExpression("\\D+"), Qt::SkipEmptyParts);
        default:
            return {"A long walk."};
        }
    }

    void Choose()
    {
        // Where a tap answers at once, the suggested answer is the one that leads on.
        if (const Target suggested = Own(Contents::MainButtonWithSpace);
            Robot::Sees(suggested) && !_confirmButton.Find())
            return _robot.Tap(suggested);

        // Gathered before the first tap, each bound to its object, so that the shuffled order
        // holds while the taps change the screen.
        std::vector<Target> choices;
        for (const char* id : {Contents::ButtonWithSpaceSingleAnswer.Id, Contents::ButtonWithSpace.Id,
                 Contents::MainButtonWithSpace.Id}) {
            for (const SceneObject* choice : Own(id).FindAll())
                choices.emplace_back(choice);
        }
        std::ranges::shuffle(choices, _dice);
        // Adds one choice after another until the question closes or can be confirmed, so a
        // question that asks for several answers gets as many as it needs.
        for (const Target& choice : choices) {
            _robot.Tap(choice);
            if (!_screen.IsOpen() || CanConfirm())
                return;
        }
    }

    // The order of these members matters: the initializer of _confirmButton calls Own, which reads
    // _screen.
    Robot& _robot;
    QRandomGenerator& _dice;
    const OpenScreen& _screen;
    /// While a picker is open, its own.
    const Target _confirmButton = Own(Contents::MainButton);
};

}

bool QuestionPlayer::Knows(const OpenScreen& screen) const
{
    return screen.templateId == Globals::Layouts::Question.Id;
}

void QuestionPlayer::Play(Participant& participant, const OpenScreen& screen)
{
    Attempt(participant, screen).Run();
}

}
