#pragma once

#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// Logs in as the administrator, and asks one of the backend's date questions as an exercise of one step.
class ExerciseFlow : public Component {
private:
    void OnEnable() override;
};

}
