/*
 * Turns a backend gesture into the two shapes of a digit symbol stimulus, with one strip per line.
 */
#include "exercise/model/stimuli/DigitSymbolStimulus.h"

#include "exercise/model/loading/LoadErrors.h"
#include "exercise/shapematching/Shape.h"

namespace Quorvane::Veltaro {

void DigitSymbolStimulus::SetSymbol(const Api::Gesture& gesture)
{
    ShapeMatching::LineStripList strips;
    for (const Api::Line& line : ItemsOf(gesture.Lines())) {
        std::vector<Vector2> points;
        std::ranges::transform(ItemsOf(line.Points()), std::back_inserter(points), &Api::NormalizedPoint::ToVector2);
        // Anything but true for ClosedLine gives an open strip.
        strips.push_back(std::make_shared<ShapeMatching::LineStrip>(std::move(points), line.ClosedLine() == true));
    }
    Gesture = gesture;
    OriginalSymbol = std::make_shared<ShapeMatching::Shape>(std::move(strips));
    // A deep copy, so that changing the modified symbol leaves the shown one as it was.
    ModifiedSymbol = OriginalSymbol->DeepCopy();
}

}
