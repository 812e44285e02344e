#pragma once

#include "screens/exercise/digitsymbol/NumberTiles.h"
#include "screens/exercise/paradigms/ParadigmLayoutBase.h"
#include "ui/framework/states/RectTransformData.h"

namespace Quorvane::Veltaro {

/// The screen of digit-symbol coding: a legend above a board to draw on, or above the numbers to sort into it.
/// It reports nothing; its observer binds the buttons, and reads the drawing and the legend.
class DigitsSymbolLayout final : public ParadigmLayoutBase {
public:
    DigitsSymbolLayout();

    /// The component that runs the animations. Set it before the first Prepare.
    void SetRoutineHost(Component& host) { _routineHost = &host; }
    /// Starts a step afresh, without the handlers of the previous one.
    void Prepare(bool isLearning);
    void BlockInput() override;

    const ContentDataPtr& DrawArea() const { return _drawArea; }
    const ContentDataPtr& DrawPlaceholder() const { return _drawPlaceholder; }
    const ContentDataPtr& ContinueButton() const { return _continueButton; }
    const ContentDataPtr& TrashButton() const { return _trashButton; }

    /// Shows the number large in the middle, from where it flies to its place above the board.
    void AskForNumber(int number);
    void ClearBoard();
    /// Marks the number's box, and with `doCorrection` fades its symbol in over the drawing. No input is taken until
    /// HideTrainingSymbol.
    void ShowTrainingSymbol(int number, bool doCorrection);
    void HideTrainingSymbol();

    const std::vector<BoxNumMapping>& RetrievalData() const { return _legend.Boxes(); }
    /// True when there is none.
    bool HighlightWrongAssignedNumbers() const;

private:
    ContentDataPtr Part(const QString& key) const { return Layout()->GetContent(key); }
    void OnLayoutCreated();
    void SetButtonsInteractible(bool isInteractible) const;
    Routine AnimateNumber(int number);
    /// From the middle at 0 to its place at 1.
    void PlaceNumber(float progress) const;

    Ref<Component> _routineHost;
    ContentDataPtr _drawArea;
    ContentDataPtr _drawPlaceholder;
    ContentDataPtr _continueButton;
    ContentDataPtr _trashButton;
    SymbolLegend _legend;
    std::optional<NumberTiles> _tiles;
    RectTransformData _numberStart;
    RoutineHandle _numberAnimation;
};

}
