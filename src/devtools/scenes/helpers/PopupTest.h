#pragma once

#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// Opens four popups, and leaves them to their buttons.
class PopupTest : public Component {
private:
    void OnStart() override { StartRoutine(ShowPopups()); }
    Routine ShowPopups();
};

}
