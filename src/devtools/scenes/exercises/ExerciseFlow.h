#pragma once

#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// Logs in as the administrator, and shows one of the backend's date questions.
class ExerciseFlow : public Component {
private:
    void OnEnable() override;
};

}
