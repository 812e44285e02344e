#pragma once

#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"

namespace Quorvane {

/// The one tree of scene objects. Searches see active objects only.
class Scene {
public:
    /// The hidden parent of the top-level objects. It is as large as the screen.
    static SceneObject& Root();

    static SceneObject* Find(const QString& name);
    static std::vector<SceneObject*> FindWithTag(const QString& tag);

    template <class T>
    static T* FindComponent()
    {
        return Root().GetComponentInChildren<T>();
    }

    template <class T>
    static std::vector<T*> FindComponents()
    {
        return Root().GetComponentsInChildren<T>();
    }

    /// At the end of the frame: destroys the top-level objects that do not survive, runs `build`, raises Loaded.
    static void Load(const QString& name, Action build);
    static const QString& Name();
    static Signal<>& Loaded();

    /// Destroys everything now, survivors too. Not from inside a frame.
    static void Clear();
    /// Raised by Clear, for what lives as long as the scene does.
    static Signal<>& Cleared();

    /// For the frame loop and the scene's own classes.
    static void AtEndOfFrame(Action action);
    static void DeleteAtEndOfFrame(QObject* object);
    static void FinishFrame();
    static void FitToScreen();
};

}
