/*
 * Puts the report button on the screen and, on a tap, takes a screenshot before opening the form,
 * so that the form does not cover what is reported. The button is sized again whenever it is
 * enabled or its area changes.
 */
#include "screens/home/reports/BugReportInputTracker.h"

#include "host/app/Screen.h"
#include "host/app/Templates.h"
#include "host/controls/Button.h"
#include "host/scene/Scene.h"
#include "host/text/TextGraphic.h"
#include "host/values/Format.h"
#include "screens/home/reports/BugReporter.h"

namespace Quorvane::Veltaro {

BugReportInputTracker& BugReportInputTracker::Create()
{
    auto* tracker = Templates::Instantiate("scenes/BugReportButton.qml", Scene::Find("BugReporting"))
                        ->AddComponent<BugReportInputTracker>();
    tracker->EnableDebugBugReportButton(!BugReporter::IsOnProduction());
    return *tracker;
}

void BugReportInputTracker::OnCreate()
{
    Object()->Find("ReportButton")->GetComponent<Button>()->Clicked().Connect(this, [this] {
        StartRoutine(OpenBugReportWindow());
    });
}

void BugReportInputTracker::PlaceButton()
{
    const int width = static_cast<int>(Screen::Size().x);
    SceneObject* button = Object()->Find("ReportButton");
    // Integer division throughout: a width of 1080 gives a button of 360 x 108 with text size 43.
    // The caption is written again as well, because its size is part of the markup.
    button->SetSizeDelta(Vector2(static_cast<float>(width / 3), static_cast<float>(width / 10)));
    button->GetComponent<TextGraphic>()->SetText(
        Format("<size={0}><color=#DD0000>Report a Bug</color></size>", width / 25));
}

Routine BugReportInputTracker::OpenBugReportWindow()
{
    SceneObject* parent = Object()->Find("ReportWindow");
    BugReporter::Instance().MakeScreenshot();
    co_await NextFrame();
    // A tap comes between two frames, so the one that ends with the screenshot has only begun.
    co_await NextFrame();
    BugReporter::Instance().OpenBugReportWindow(*parent);
}

}
