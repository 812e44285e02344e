#pragma once

#include "host/core/Owner.h"
#include "host/frames/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Quorvane {

class SceneObject;

/// A piece of behaviour that a scene object owns. An error that leaves one of its callbacks is logged.
///
/// A template sets a component's properties before it has an object, so a setter acts on the scene only while
/// IsActiveAndEnabled(), and OnEnable catches up.
class Component : public QObject, public Tracked {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneComponent)
    QML_UNCREATABLE("It is only a base.")
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    SceneObject* Object() const { return _object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object is
    /// switched off; on an object that is off already, it is refused with an error line.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// At the end of the frame.
    void Destroy();
    /// The callbacks run now and references turn null. The memory stays until the end of the frame.
    void DestroyImmediately();

    /// "object name (class name)"
    virtual QString ToString() const;

    /// For the frame loop.
    static void StartPending();
    static void UpdateAll();
    static void LateUpdateAll();

protected:
    /// Once, when the object is first active in the scene, also for a disabled component.
    virtual void OnCreate() { }
    virtual void OnEnable() { }
    /// Once, before the first update.
    virtual void OnStart() { }
    virtual void OnUpdate() { }
    virtual void OnLateUpdate() { }
    virtual void OnDisable() { }
    /// Only after OnCreate.
    virtual void OnDestroy() { }

    /// These three come only between OnEnable and OnDisable.
    virtual void OnRectChanged() { }
    /// Also when an ancestor got another parent.
    virtual void OnParentChanged() { }
    virtual void OnChildrenChanged() { }

private:
    friend class SceneObject;

    /// Makes the callbacks that are owed for the present state.
    void Refresh();
    void Notify(void (Component::*callback)());
    static void NotifyStarted(void (Component::*callback)());

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _dying = false;
};

}
