#pragma once

#include "app/events/StaticStepEvents.h"
#include "foundation/events/BaseObserver.h"

namespace Quorvane::Veltaro {

class ShortPauseLayout;
class ShortPauseStep;
struct ShortPauseStepArgs;

/// Shows a short pause, counts it down, and fades it out in time for the next step.
class PauseObserver : public BaseObserver<PauseObserver, StaticStepEvents> {
protected:
    void Initialize() override;

private:
    void Show(const ShortPauseStepArgs& args);
    Routine CountDown(std::shared_ptr<ShortPauseStep> step);
    void FadeOut() const;

    std::shared_ptr<ShortPauseLayout> _smallPauseLayout;
};

}
