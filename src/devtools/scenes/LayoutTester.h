/*
 * A component that is given a pointer to one of its own methods and runs that method whenever it
 * is enabled. The remaining members hold what the samples' callbacks need after the method has
 * returned.
 */
#pragma once

#include "host/scene/Component.h"
#include "screens/home/welcome/AssignmentInfoBoxContent.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {

/// Shows one of the real screens with sample content. It needs no backend.
class LayoutTester : public Component {
public:
    using Sample = void (LayoutTester::*)();

    explicit LayoutTester(Sample sample)
        : _sample(sample)
    {
    }

    void TestInputField();
    void TestSingleChoiceQuestion();
    void TestMultipleChoiceLayout();
    void TestButtonHeader();
    void CreateWelcomeLayout();
    void TestContactSlider();
    void EmailScreen();

private:
    void OnEnable() override { (this->*_sample)(); }

    void FadeInAssignmentBox();
    void UpdateAssignmentBox();

    const Sample _sample;
    std::shared_ptr<FullScreenContentPageLayout> _welcomeLayout;
    // Empty until CreateWelcomeLayout fills it. FadeInAssignmentBox and UpdateAssignmentBox
    // dereference it without a check, so they must not run earlier.
    std::optional<AssignmentInfoBoxContent> _assignmentInfoWelcome;
    bool _selected = false;
};

}
