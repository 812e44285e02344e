#pragma once

#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// Brings up the app's observers, and shows one of the real screens with sample content. It needs no backend.
class LayoutTester : public Component {
public:
    using Sample = void (LayoutTester::*)();

    explicit LayoutTester(Sample sample)
        : _sample(sample)
    {
    }

    void TestButtonHeader();
    void TestContactSlider();

private:
    void OnEnable() override;

    const Sample _sample;
};

}
