/*
 * Runs the digit-symbol screen in its two forms, learning and retrieval. Prepare resets the whole
 * screen for one of them, and number tiles exist in retrieval alone. AskForNumber flies a number
 * from the place measured in OnLayoutCreated to its target, while ShowTrainingSymbol blocks input
 * until HideTrainingSymbol frees it. The tiles write into the boxes of _legend, which
 * HighlightWrongAssignedNumbers then compares with the right numbers.
 */
#include "screens/exercise/digitsymbol/DigitsSymbolLayout.h"

#include "app/localization/Loca.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "foundation/values/EasingFunction.h"
#include "screens/exercise/paradigms/StepFeedback.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::DigitsSymbol.Content;

constexpr double NumberRestSeconds = 0.5;
constexpr double NumberFlightSeconds = 0.75;
constexpr float OverlayAlpha = 0.75f;
constexpr float CorrectionFadeSeconds = 1;

}

DigitsSymbolLayout::DigitsSymbolLayout()
    : ParadigmLayoutBase(Globals::Layouts::DigitsSymbol, Parts.InfoText)
    , _drawArea(Part(Parts.DrawArea))
    , _drawPlaceholder(Part(Parts.Placeholder))
    , _continueButton(Part(Parts.ContinueButton))
    , _trashButton(Part(Parts.Trash))
    , _legend(*Layout())
{
    Localize(_drawPlaceholder, Parts.Placeholder.Value.Text, Loca::Get("digit_symbol_learning_hint_text"));
    Localize(Part(Parts.InfoText), Parts.InfoText.Value.Text, Loca::Get("digit_symbol_retrieval_hint_text"));
    // The start of the flight is read from a scene object, so measuring waits until the layout has
    // one.
    Layout()->OnLinkedObjectCreated(this, [this] { OnLayoutCreated(); });
}

void DigitsSymbolLayout::OnLayoutCreated()
{
    const ContentDataPtr number = Part(Parts.CurrentNumber);
    const bool wasVisible = number->IsVisible();
    // It gets its size only while it is shown.
    number->SetVisible(true);
    // Sizing is on just for the measurement; afterwards PlaceNumber sets the transform itself.
    number->SetValueOverride(Parts.CurrentNumber.Value.SizingEnabled, true);
    _numberStart.PullFromTransform(*number->Object());
    number->SetValueOverride(Parts.CurrentNumber.Value.SizingEnabled, false);
    number->SetVisible(wasVisible);
}

void DigitsSymbolLayout::Prepare(bool isLearning)
{
    for (const auto& part :
        {Part(Parts.Artboard), _trashButton, Part(Parts.Overlay), Part(Parts.CurrentNumber), TimeBar()})
        part->SetVisible(isLearning);
    for (const auto& part : {Part(Parts.SortBoard), Part(Parts.InfoText)})
        part->SetVisible(!isLearning);
    Localize(_continueButton, Parts.ContinueButton.Value.Text, Loca::Get(isLearning ? "btn_continue" : "btn_done"));
    // Drops what the previous step bound, so an observer has to bind its handlers after Prepare,
    // not before.
    for (const auto& part : {_continueButton, _trashButton, _drawArea})
        part->ClearCustomEvents();
    GreyButton::SayWhatIsMissing(
        _continueButton, this, isLearning ? "digit_symbol_learning_incomplete" : "digit_symbol_retrieval_incomplete");

    // The old tiles refer to the legend's boxes, so they go before CreateSymbols renews these, and
    // new tiles come after it.
    _tiles.reset();
    _legend.CreateSymbols(isLearning);
    if (!isLearning)
        _tiles.emplace(*_routineHost, *Layout(), _legend);
    HideTrainingSymbol();
    ClearBoard();
    // Has to come last, since HideTrainingSymbol switches both buttons on.
    SetButtonsInteractible(false);
}

void DigitsSymbolLayout::BlockInput()
{
    Part(Parts.InteractionBlocker)->SetVisible(true);
    SetButtonsInteractible(false);
    if (_tiles)
        _tiles->EndDrag();
}

void DigitsSymbolLayout::SetButtonsInteractible(bool isInteractible) const
{
    _continueButton->SetInteractible(isInteractible);
    _trashButton->SetInteractible(isInteractible);
}

void DigitsSymbolLayout::AskForNumber(int number)
{
    StepFeedback::EndOutdated(this);
    // Two running animations would both move the same number.
    _numberAnimation.Stop();
    _numberAnimation = _routineHost->StartRoutine(AnimateNumber(number));
}

Routine DigitsSymbolLayout::AnimateNumber(int number)
{
    // The start lies half a second ahead, so elapsed is negative during the rest and is clamped to
    // 0. After 0.2 s it is -0.3 / 0.75 = -0.4, after 0.875 s it is 0.5, and at 1.25 s the number
    // arrives.
    const Clock::Instant start = Clock::Now() + Clock::FromSeconds(NumberRestSeconds);
    Part(Parts.Overlay)->SetVisible(true);
    Part(Parts.CurrentNumber)->SetValueOverride(Parts.CurrentNumber.Value.Number, ToText(number));
    if (!Layout()->IsInScene()) {
        LogError(this, "Number animation started before layout is instantiated. Not possible - aborting.");
        co_return;
    }

    // Places the number before waiting, so the first frame already shows it at its start, and the
    // last pass sets it exactly on its target.
    for (;; co_await NextFrame()) {
        const auto elapsed = static_cast<float>(Clock::ToSeconds(Clock::Now() - start) / NumberFlightSeconds);
        PlaceNumber(EasingFunction::EaseInOutQuad(0, 1, Mathf::Clamp01(elapsed)));
        if (elapsed >= 1)
            break;
    }
    Part(Parts.Overlay)->SetVisible(false);
}

void DigitsSymbolLayout::PlaceNumber(float progress) const
{
    Part(Parts.Overlay)->SetValueOverride(Parts.Overlay.Value.Alpha, OverlayAlpha * (1 - progress));
    SceneObject* number = Part(Parts.CurrentNumber)->Object();
    const SceneObject* target = Part(Parts.TargetNumberLocation)->Object();
    if (!number || !target)
        return;

    // The target is expressed as fractions of the number's parent: in a frame from 0 to 1000, a
    // target from 400 to 500 gives anchors 0.4 and 0.5. With no size delta or offset, the number
    // then fills just that area.
    const Rect frame = Utilities::ToScreenRect(number->Parent(), true);
    const Rect place = Utilities::ToScreenRect(target, true);
    RectTransformData end = _numberStart;
    end.AnchorMin = (place.Min() - frame.position) / frame.size;
    end.AnchorMax = (place.Max() - frame.position) / frame.size;
    end.SizeDelta = end.AnchoredPosition = {};
    RectTransformData::Lerp(_numberStart, end, progress).PushToTransform(*number);
}

void DigitsSymbolLayout::ClearBoard()
{
    _drawArea->SetValueOverride(Parts.DrawArea.Value.ClearLines);
    _drawPlaceholder->SetVisible(true);
    _continueButton->SetInteractible(false);
}

void DigitsSymbolLayout::ShowTrainingSymbol(int number, bool doCorrection)
{
    if (doCorrection) {
        const ContentDataPtr overlay = Part(Parts.TrainingOverlay);
        overlay->SetVisible(true);
        overlay->SetValueOverride(Parts.TrainingOverlay.Value.Symbol, number);
        AnimateFloat(_routineHost, 0, 1, CorrectionFadeSeconds,
            [overlay](float alpha) { overlay->SetValueOverride(Parts.TrainingOverlay.Value.Alpha, alpha); });
    }
    BlockInput();
    // Sets each box, so a highlight left from another number goes out.
    for (const BoxNumMapping& box : _legend.Boxes())
        box.SetHighlight(box.CorrectNumber == number);
}

void DigitsSymbolLayout::HideTrainingSymbol()
{
    Part(Parts.TrainingOverlay)->SetVisible(false);
    Part(Parts.InteractionBlocker)->SetVisible(false);
    SetButtonsInteractible(true);
    for (const BoxNumMapping& box : _legend.Boxes()) {
        box.SetHighlight(false);
        box.SetError(false);
    }
}

bool DigitsSymbolLayout::HighlightWrongAssignedNumbers() const
{
    bool areAllRight = true;
    for (const BoxNumMapping& box : _legend.Boxes()) {
        // An empty box holds 0 and so counts as wrong.
        const bool isRight = box.AssignedNumber == box.CorrectNumber;
        box.SetError(!isRight);
        // The loop runs on after a mistake, so that each box gets its error mark set or cleared.
        areAllRight &= isRight;
    }
    return areAllRight;
}

}
