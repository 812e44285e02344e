#pragma once

#include "host/animation/CurveObject.h"
#include "host/scene/Component.h"

#include <QPointer>
#include <QQmlListProperty>

namespace Quorvane {

/// Drives one number property of its target along a curve. Without a trigger it plays when the animator is enabled.
class AnimationTrack : public CurveObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trigger MEMBER Trigger)
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget)
    Q_PROPERTY(QString targetProperty MEMBER TargetProperty)

public:
    using CurveObject::CurveObject;

    QObject* Target() const { return _target; }
    void SetTarget(QObject* target) { _target = target; }

    QString Trigger;
    QString TargetProperty;

private:
    QPointer<QObject> _target;
};

/// Plays the tracks of one trigger at a time.
///
///     Animator { AnimationTrack { trigger: "Pulse"; target: group; targetProperty: "alpha"; keys: [[0, 0], [1, 1]] } }
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quorvane::AnimationTrack> tracks READ TrackList)
    Q_CLASSINFO("DefaultProperty", "tracks")

public:
    /// Whether there is anything to play.
    bool HasController() const { return !_tracks.isEmpty(); }

    /// The next update takes up the oldest trigger that is set, and plays its tracks from their start.
    void SetTrigger(const QString& trigger);
    void ResetTrigger(const QString& trigger) { _triggers.removeOne(trigger); }

protected:
    void OnEnable() override { Play({}); }
    void OnDisable() override { _triggers.clear(); }
    void OnUpdate() override;

private:
    QQmlListProperty<AnimationTrack> TrackList() { return {this, &_tracks}; }
    void Play(const QString& trigger);

    QList<AnimationTrack*> _tracks;
    QStringList _triggers;
    QList<AnimationTrack*> _playing;
    float _time = 0;
};

}
