#pragma once

#include "exercise/model/stimuli/Stimuli.h"
#include "rest/records/paradigms/DigitSymbol.h"

namespace Quorvane::ShapeMatching {
class Shape;
}

namespace Quorvane::Veltaro {

/// A symbol, and the digit that stands for it.
struct DigitSymbolStimulus : IStimulus {
    Api::Gesture Gesture;
    /// As it is shown. Null for the placeholder of an empty set.
    std::shared_ptr<ShapeMatching::Shape> OriginalSymbol;
    /// What drawings are matched against, once the selector has prepared it.
    std::shared_ptr<ShapeMatching::Shape> ModifiedSymbol;
    /// Counts from 1.
    int Number = 0;

    void SetSymbol(const Api::Gesture& gesture);
};

}
