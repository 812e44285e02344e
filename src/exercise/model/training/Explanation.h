#pragma once

#include "exercise/model/paradigms/IParadigmStep.h"

namespace Quorvane::Veltaro {

/// What is said and practised before the first trial of one kind.
struct Explanation {
    StepList Pages;
    /// Empty for a kind without training.
    StepList Training;

    /// Raises NotImplementedException for an unknown paradigm.
    static Explanation For(const IParadigmStep& step, int numberOfSteps);
};

}
