#pragma once

#include "devtools/scenes/DeveloperScenes.h"

namespace Quorvane::Veltaro {

/// What a button does that leads to another scene.
struct LoadSceneButtonAction {
    static void LoadScene(const QString& sceneName) { DeveloperScenes::Load(DeveloperScenes::Find(sceneName)); }
    void operator()() const { LoadScene(sceneName); }

    QString sceneName;
};

}
