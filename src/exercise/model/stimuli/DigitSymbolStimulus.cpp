#include "exercise/model/stimuli/DigitSymbolStimulus.h"

namespace Quorvane::Veltaro {

void DigitSymbolStimulus::SetSymbol(const Api::Gesture& gesture)
{
    Gesture = gesture;
}

}
