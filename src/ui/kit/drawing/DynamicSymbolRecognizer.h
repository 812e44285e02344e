#pragma once

#include <map>
#include <memory>

namespace Quorvane::Veltaro {
struct DigitSymbolStimulus;
}

/// Which symbol stands for which digit in the step on screen.
namespace Quorvane::Veltaro::DynamicSymbolRecognizer {

inline std::map<int, std::shared_ptr<const DigitSymbolStimulus>>& Stimuli()
{
    static std::map<int, std::shared_ptr<const DigitSymbolStimulus>> stimuli;
    return stimuli;
}

inline void AddPattern(int number, std::shared_ptr<const DigitSymbolStimulus> stimulus)
{
    Stimuli()[number] = std::move(stimulus);
}

}
