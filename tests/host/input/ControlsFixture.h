/*
 * Loads one screen of controls, lets the suite's parameter choose mouse or finger, and gathers the
 * names of clicked buttons in clicks. The macro gives a test file its own suite name and runs its
 * tests once with each device.
 */
#pragma once

#include "host/app/Templates.h"
#include "host/controls/Button.h"
#include "support/ui/UiTest.h"

namespace Quorvane {

/// One of each control, worked by the mouse and by a finger.
class ControlsFixture : public UiTest, public testing::WithParamInterface<Veltaro::InputSender::Device> {
protected:
    ControlsFixture()
    {
        input.SetDevice(GetParam());
        for (Button* button : root->GetComponentsInChildren<Button>())
            button->Clicked().Connect(this, [this, button] { clicks += button->Object()->Name(); });
        Frames();
    }

    template <class T>
    T* Get(const QString& name)
    {
        // The name has to be one in the loaded screen, as the result of Find is used directly.
        return root->Find(name)->GetComponent<T>();
    }

    SceneObject* const root = Templates::Instantiate("tests/input/Controls.qml");
    QStringList clicks;
};

// Index 0 is named for the mouse because the mouse comes first in Values; the two orders have to
// agree.
#define VELTARO_WITH_MOUSE_AND_TOUCH(Suite)                                                                            \
    using Suite = ControlsFixture;                                                                                     \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                                  \
        testing::Values(Veltaro::InputSender::Device::Mouse, Veltaro::InputSender::Device::Touch),                     \
        [](const auto& parameter) { return parameter.index == 0 ? "Mouse" : "Touch"; })

}
