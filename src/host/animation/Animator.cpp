/*
 * Queues triggers and, on each update, starts at most one of them, writes the playing tracks'
 * values and then advances the time.
 */
#include "host/animation/Animator.h"

#include "host/core/HostLog.h"
#include "host/frames/FrameLoop.h"

#include <QQmlProperty>

namespace Quorvane {

void Animator::SetTrigger(const QString& trigger)
{
    if (!_triggers.contains(trigger))
        _triggers += trigger;
}

void Animator::OnUpdate()
{
    if (!_triggers.isEmpty())
        Play(_triggers.takeFirst());

    // Loops over a copy, because tracks leave _playing on the way.
    for (const auto snapshot = _playing; AnimationTrack * track : snapshot) {
        const bool written = track->Target()
            && QQmlProperty::write(track->Target(), track->TargetProperty, track->Curve.Evaluate(_time));
        if (track->Target() && !written)
            HostLog::Error(ToString() + " cannot animate '" + track->TargetProperty + "'.");
        // Checked after the write, so a clamped curve has set its last value before it leaves, and
        // a failing track logs only once per play.
        if (!written || (_time >= track->Curve.Duration() && track->Curve.PostWrapMode == WrapMode::Clamp))
            _playing.removeOne(track);
    }
    _time += FrameLoop::DeltaTime();
}

void Animator::Play(const QString& trigger)
{
    // A trigger that no track has stops whatever is playing.
    _playing = _tracks;
    _playing.removeIf([&trigger](const AnimationTrack* track) { return track->Trigger != trigger; });
    _time = 0;
}

}
