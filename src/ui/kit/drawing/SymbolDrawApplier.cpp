/*
 * Looks up the symbol of a digit, gives it to the shape controller and has that controller's
 * drawer show it.
 */
#include "ui/kit/drawing/SymbolDrawApplier.h"

#include "exercise/model/stimuli/DigitSymbolStimulus.h"
#include "foundation/logging/LogExtensions.h"
#include "ui/kit/drawing/DynamicSymbolRecognizer.h"
#include "ui/kit/drawing/UiShapeController.h"

namespace Quorvane::Veltaro {

void SymbolDrawApplier::SetSymbol(int number)
{
    auto* controller = Object()->GetComponent<UiShapeController>();
    if (!controller)
        return LogError(this, "There is no shape controller to draw the symbol.");

    const auto& stimuli = DynamicSymbolRecognizer::Stimuli();
    // Must come before the new shape is shown: ShapeToLineRenderer does nothing without a shape,
    // so an unknown digit would leave the previous symbol standing.
    controller->LineDrawer().ClearLines();
    controller->SetShape(stimuli.contains(number) ? stimuli.at(number)->OriginalSymbol : nullptr);
    controller->ShapeToLineRenderer();
}

}
