/*
 * Makes the generic animation usable from QML for floats. The properties write straight into the
 * base class fields, which Play reads when a run begins, so a change made during a run counts from
 * the next Play.
 */
#pragma once

#include "ui/framework/appliers/SimpleAnimationBase.h"
#include "ui/framework/templates/ValueCall.h"

#include <QQmlListProperty>

namespace Quorvane::Veltaro {

/// Plays a number at an even pace: `applyValue: Value { target: applier; method: "SetAlpha" }`.
class SimpleFloatAnimation : public SimpleAnimationBase<float> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float duration MEMBER _duration)
    Q_PROPERTY(float delay MEMBER _delay)
    Q_PROPERTY(float startValue MEMBER _startValue)
    Q_PROPERTY(float endValue MEMBER _endValue)
    Q_PROPERTY(bool startOnAwake MEMBER _startOnAwake)
    Q_PROPERTY(QQmlListProperty<Quorvane::SveldLayout::ValueCall> applyValue READ Calls)

public:
    SimpleFloatAnimation();

    // Repeated here because moc does not support template classes, so QML could not call the
    // inherited one.
    Q_INVOKABLE void Play(bool playForwards) { SimpleAnimationBase::Play(playForwards); }

private:
    RoutineHandle DoPlay(
        float from, float to, float duration, float delay, std::function<void(float)> applyValue) override;
    QQmlListProperty<ValueCall> Calls() { return {this, &_calls}; }

    QList<ValueCall*> _calls;
};

}
