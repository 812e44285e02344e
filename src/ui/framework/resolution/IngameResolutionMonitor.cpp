/*
 * Drives the resolution monitor from a component that outlives scene loads: it checks each frame,
 * and forces a full pass on enabling and after a scene has loaded.
 */
#include "ui/framework/resolution/IngameResolutionMonitor.h"

#include "host/scene/Scene.h"
#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane::SveldUi {
namespace {

void CheckNow()
{
    // Without the mark, Update() would skip an unchanged screen size, and the components of a
    // newly loaded scene would not be told.
    ResolutionMonitor::SetDirty();
    ResolutionMonitor::Update();
}

}

void IngameResolutionMonitor::Create()
{
    static Ref<IngameResolutionMonitor> driver;
    if (driver)
        return;
    SceneObject* object = SceneObject::Create("IngameResolutionMonitor");
    object->SetSurvivesSceneLoads(true);
    driver = object->AddComponent<IngameResolutionMonitor>();
}

void IngameResolutionMonitor::OnEnable()
{
    Scene::Loaded().Connect(this, &CheckNow);
    CheckNow();
}

void IngameResolutionMonitor::OnUpdate()
{
    ResolutionMonitor::Update();
}

void IngameResolutionMonitor::OnDisable()
{
    Scene::Loaded().Disconnect(this);
}

}
