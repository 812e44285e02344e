/*
 * Applies the two lists of the current settings. Active objects come first, so an object in both
 * lists ends up inactive, and null entries are skipped.
 */
#include "ui/framework/layout/GameObjectActivator.h"

namespace Quorvane::SveldUi {
namespace {

void SetAllActive(const ObjectList& objects, bool active)
{
    for (SceneObject* object : objects) {
        if (object)
            object->SetActive(active);
    }
}

}

void GameObjectActivator::Settings::Read(TemplateMap& map)
{
    ActiveObjects.Author(map.Take("activeObjects"));
    InactiveObjects.Author(map.Take("inactiveObjects"));
}

void GameObjectActivator::Apply()
{
    const Settings& settings = CurrentSettings();
    SetAllActive(settings.ActiveObjects, true);
    SetAllActive(settings.InactiveObjects, false);
}

}
