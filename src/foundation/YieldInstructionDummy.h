#pragma once

#include "foundation/Namespace.h"
#include "host/frames/Wait.h"

namespace Quorvane::Utilities {

/// A done flag that a routine can wait on.
class YieldInstructionDummy : public WaitObject {
public:
    bool KeepWaiting() const override { return _keepWaiting; }
    void Finish() { _keepWaiting = false; }
    void Unfinish() { _keepWaiting = true; }

private:
    bool _keepWaiting = true;
};

}
