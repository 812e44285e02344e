#pragma once

#include "main/AppShell.h"

/// Screens and tools that are opened on their own, outside the app's flow.
namespace Quorvane::Veltaro::DeveloperScenes {

struct Entry {
    QString name;
    /// Adds the scene's components to an app that has not been started.
    std::function<void(AppShell&)> open;
};

const std::vector<Entry>& All();
/// Raises UsageException for an unknown name.
const Entry& Find(const QString& name);

/// Fills in what the options leave open, so that a scene meets neither the app's files nor the production backend.
AppOptions Isolated(AppOptions options);

}
