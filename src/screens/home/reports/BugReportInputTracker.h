#pragma once

#include "host/scene/SceneObject.h"

namespace Quorvane::Veltaro {

/// The testers' "Report a Bug" button at the top of the screen. It takes a screenshot and opens their form.
class BugReportInputTracker : public Component {
public:
    /// Puts it into its place in the canvas, switched on unless the backend is the production one.
    static BugReportInputTracker& Create();

    void EnableDebugBugReportButton(bool enable) { Object()->SetActive(enable); }

protected:
    void OnCreate() override;
    void OnEnable() override { PlaceButton(); }
    void OnRectChanged() override { PlaceButton(); }

private:
    void PlaceButton();
    Routine OpenBugReportWindow();
};

}
