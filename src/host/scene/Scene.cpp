/*
 * Keeps the one object tree and two queues, of actions and of objects to delete, which FinishFrame
 * empties. Load only queues its work, while Clear does everything at once. Destroyed objects leave
 * the tree immediately but stay in memory until FinishFrame deletes them, so pointers in a copied
 * child list stay valid while callbacks run.
 */
#include "host/scene/Scene.h"

#include "host/core/HostLog.h"

#include <QPointer>

namespace Quorvane {
namespace {

std::unique_ptr<SceneObject> root;
QString sceneName;
std::vector<Action> endOfFrame;
std::vector<QPointer<QObject>> garbage;

void Collect(const SceneObject& parent, const auto& matches, std::vector<SceneObject*>& found)
{
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (matches(*child))
            found.push_back(child);
        Collect(*child, matches, found);
    }
}

}

SceneObject& Scene::Root()
{
    if (!root) {
        root = std::make_unique<SceneObject>();
        // An object without a parent counts as active only with this flag, so it has to be set
        // before RefreshActivity.
        root->_isSceneRoot = true;
        root->RefreshActivity();
        root->Place();
    }
    return *root;
}

SceneObject* Scene::Find(const QString& name)
{
    std::vector<SceneObject*> found;
    Collect(
        Root(), [&name](const SceneObject& object) { return object.Name() == name; }, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> Scene::FindWithTag(const QString& tag)
{
    std::vector<SceneObject*> found;
    Collect(
        Root(), [&tag](const SceneObject& object) { return object.Tag() == tag; }, found);
    return found;
}

void Scene::Load(const QString& name, Action build)
{
    AtEndOfFrame([name, build = std::move(build)] {
        // Iterates over a copy, since each destruction takes its object out of the root's own
        // list.
        for (const auto snapshot = Root().Children(); SceneObject * object : snapshot) {
            if (!object->SurvivesSceneLoads())
                object->DestroyImmediately();
        }
        sceneName = name;
        build();
        Loaded()();
    });
}

const QString& Scene::Name()
{
    return sceneName;
}

Signal<>& Scene::Loaded()
{
    static Signal<> signal;
    return signal;
}

void Scene::Clear()
{
    endOfFrame.clear();
    // Newest first, and again for whatever a destruction callback makes.
    while (!Root().Children().empty())
        Root().Children().back()->DestroyImmediately();
    for (const auto snapshot = Root().Components(); Component * component : snapshot)
        component->DestroyImmediately();
    // Drops what the destruction callbacks queued, so that FinishFrame starts with nothing but
    // garbage to delete before the root goes.
    endOfFrame.clear();
    FinishFrame();
    root.reset();
    sceneName.clear();
    Guarded(Cleared());
}

Signal<>& Scene::Cleared()
{
    static Signal<> signal;
    return signal;
}

void Scene::AtEndOfFrame(Action action)
{
    endOfFrame.push_back(std::move(action));
}

void Scene::DeleteAtEndOfFrame(QObject* object)
{
    garbage.emplace_back(object);
}

void Scene::FinishFrame()
{
    // Each list is taken out before it is walked, so actions and destructors may queue more; the
    // loop handles that in the same frame.
    while (!endOfFrame.empty() || !garbage.empty()) {
        for (const Action& action : std::exchange(endOfFrame, {}))
            Guarded(action);
        // An object that was already deleted, for instance with its QObject parent, reads as null
        // here, and deleting null does nothing.
        for (const QPointer<QObject>& object : std::exchange(garbage, {}))
            delete object.data();
    }
}

void Scene::FitToScreen()
{
    Root().Place();
}

}
