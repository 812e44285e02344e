#pragma once

#include "host/core/Owner.h"
#include "ui/framework/Namespace.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace Quorvane::SveldUi {

/// One kind of visual change to one target, with a value for each named state.
class TransitionStateCollection {
public:
    struct TransitionStateBase {
        QString Name;
    };

    virtual ~TransitionStateCollection() = default;

    virtual QObject* Target() const = 0;
    /// Shows the first state of that name. Without one, or without a target, nothing happens.
    virtual void Apply(const QString& stateName, bool instant) = 0;
    /// States that the order does not name come first.
    virtual void SortStates(const QStringList& sortedOrder) = 0;
    virtual std::vector<TransitionStateBase> GetStates() const = 0;
    /// With the kind's neutral value.
    virtual void AddStateObject(const QString& stateName) = 0;

    /// For templates. False when the object is not of the kind's target type.
    virtual bool TrySetTarget(QObject* target) = 0;
    virtual void AuthorState(const QString& stateName, const QVariant& value) = 0;
};

/// What all kinds share: states that hold a `T`, and a target of type `TargetType`.
template <class T, class TargetType>
class TransitionStateCollectionOf : public TransitionStateCollection {
public:
    struct TransitionState : TransitionStateBase {
        T StateObject;
    };

    TargetType* Target() const override { return _target; }
    void SetTarget(TargetType* target) { _target = target; }
    std::vector<TransitionState>& GetTransitionStates() { return _states; }

    void Apply(const QString& stateName, bool instant) override
    {
        if (const TransitionState* state = Find(stateName); state && _target)
            ApplyState(*state, instant);
    }

    void SortStates(const QStringList& sortedOrder) override
    {
        std::ranges::stable_sort(_states, {}, [&](const auto& state) { return sortedOrder.lastIndexOf(state.Name); });
    }

    std::vector<TransitionStateBase> GetStates() const override { return {_states.begin(), _states.end()}; }
    void AddStateObject(const QString& stateName) override { _states.push_back({{stateName}, _neutral}); }

    bool TrySetTarget(QObject* target) override
    {
        _target = qobject_cast<TargetType*>(target);
        return _target == target;
    }

    void AuthorState(const QString& stateName, const QVariant& value) override
    {
        if (TransitionState* state = Find(stateName))
            state->StateObject = FromTemplate(value);
    }

protected:
    TransitionStateCollectionOf(const QStringList& stateNames, T neutral)
        : _neutral(std::move(neutral))
    {
        for (const QString& name : stateNames)
            TransitionStateCollectionOf::AddStateObject(name);
    }

private:
    /// Only called while there is a target.
    virtual void ApplyState(const TransitionState& state, bool instant) = 0;
    virtual T FromTemplate(const QVariant& value) const = 0;

    TransitionState* Find(const QString& stateName)
    {
        const auto found = std::ranges::find(_states, stateName, &TransitionState::Name);
        return found != _states.end() ? &*found : nullptr;
    }

    Ref<TargetType> _target;
    T _neutral;
    std::vector<TransitionState> _states;
};

}
