#pragma once

#include "app/events/ExerciseEvents.h"
#include "app/events/StaticStepEvents.h"
#include "foundation/events/BaseObserver.h"

namespace Quorvane::Veltaro {

class InformationPanelLayout;
struct InformationStepArgs;

/// Shows the information pages of an assignment on one panel, which keeps those that have been read.
class InformationObserver : public BaseObserver<InformationObserver, StaticStepEvents, ExerciseEvents> {
public:
    void ClearInformationHistory();

protected:
    void Initialize() override;

private:
    void Show(const InformationStepArgs& args);
    void ForgetPanel() { _layout.reset(); }

    std::shared_ptr<InformationPanelLayout> _layout;
};

}
