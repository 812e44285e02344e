#pragma once

#include "main/AppShell.h"

/// Screens and tools that are opened on their own, outside the app's flow.
namespace Quorvane::Veltaro::DeveloperScenes {

constexpr auto Launcher = "launcher";

enum class Needs {
    /// The app's screens and observers.
    Screens,
    /// Also the start-up against a backend, and the run of an exercise, at whose end the launcher opens.
    Backend,
};

struct Entry {
    QString name;
    Needs needs;
    /// Adds the scene's own components.
    Action build;
};

const std::vector<Entry>& All();
/// Raises UsageException for an unknown name.
const Entry& Find(const QString& name);

/// In an app that has not been started.
void Open(const Entry& scene, AppShell& app);
/// Replaces the open scene, at the end of the frame.
void Load(const Entry& scene);
/// The same with the empty scene in which an assignment runs.
void LoadExerciseTestScene(Action onLoaded = {});

/// Fills in what the options leave open, so that a scene meets neither the app's files nor the production backend.
AppOptions Isolated(AppOptions options);

}
