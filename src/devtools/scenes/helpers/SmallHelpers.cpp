/*
 * Four small scenes, for a screenshot, a hidden object, a ring at the pointer and an escaping
 * exception. Each BuildScene shows a page and sees to it that a component is attached to some
 * object. From then on the component's OnStart or OnUpdate does the work, without further calls
 * from the scene.
 */
#include "devtools/scenes/helpers/SmallHelpers.h"

#include "devtools/scenes/ToolPage.h"
#include "host/app/Application.h"
#include "host/app/Templates.h"
#include "host/core/HostLog.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/input/EventSystem.h"
#include "host/input/InputModule.h"
#include "host/input/Keyboard.h"
#include "host/scene/Scene.h"
#include "main/CrashlyticsInit.h"
#include "ui/framework/templates/Content.h"

#include <QBuffer>
#include <QQuickWindow>

namespace Quorvane::Veltaro {

void CaptureScreenShot::BuildScene()
{
    ShowScreen<ToolPage>("Screenshot", "F12 saves this window as screenshot.png in the data folder.");
    // The slash is added here because the constructor joins folder, name and ending just as they
    // are.
    SceneObject::Create("CaptureScreenShot")->AddComponent<CaptureScreenShot>(DataFolder::Path() + '/', "screenshot");
}

void CaptureScreenShot::SaveScreenShot() const
{
    QBuffer png;
    // The picture is encoded in memory first, so a failed capture throws before the file is
    // touched.
    if (!Application::Current()->Window().grabWindow().save(&png, "PNG"))
        throw IOException("The window could not be captured.");
    Files::Write(_path, png.data());
    HostLog::Info("Saved Screenshot at: " + _path);
}

void CaptureScreenShot::OnUpdate()
{
    if (Keyboard::WentUp(Qt::Key_F12))
        SaveScreenShot();
}

void Attention::BuildScene()
{
    const auto page =
        ShowScreen<ToolPage>("Hidden notice", "A notice below this text is hidden when the scene starts.");
    // The name must be set before the Hider exists, because its OnStart looks the notice up by
    // that name.
    page->AddText("This should not be seen!")->OnLinkedObjectCreated(page.get(), [](Content& notice) {
        notice.Object()->SetName("Attention");
        SceneObject::Create("Hider")->AddComponent<Attention>();
    });
}

void Attention::OnStart()
{
    if (SceneObject* notice = Scene::Find("Attention"))
        notice->SetActive(false);
}

void FollowMouse::BuildScene()
{
    ShowScreen<ToolPage>("Follow the mouse", "A ring stays at the pointer.");
    Templates::Instantiate("scenes/PointerRing.qml")->AddComponent<FollowMouse>();
}

void FollowMouse::OnUpdate()
{
    Object()->SetWorldPosition(EventSystem::Module().Pointer().position);
}

void CrashReportTester::BuildScene()
{
    ShowScreen<ToolPage>("Crash reports", "An error escapes about once a second. The log shows it.");
    SceneObject* object = SceneObject::Create("CrashReportTester");
    object->AddComponent<CrashlyticsInit>();
    object->AddComponent<CrashReportTester>();
}

void CrashReportTester::OnUpdate()
{
    constexpr int quietUpdates = 60;
    // From 0 the first update reaches -1 and throws. After the reset to 60, the next 60 updates
    // count down to 0 and return, and the 61st throws again.
    if (--_updatesBeforeException >= 0)
        return;
    // Must come before the throw, or every later update would throw as well.
    _updatesBeforeException = quietUpdates;
    throw Exception("test exception please ignore");
}

}
