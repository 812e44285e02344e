/*
 * Defines payloads that carry a shared pointer to a step. StepArgs holds any IStep and casts on
 * request, while the static step payloads fix the step type at compile time.
 */
#pragma once

#include "app/events/ExerciseEvents.h"
#include "app/events/StaticStepEvents.h"

#include <memory>

namespace Quorvane::Veltaro {

// Declarations are enough to hold the pointers; code that calls StepAs needs the complete classes.
class IStep;
class InformationStep;
class ProblemEvaluationStep;
class SelfEvaluationStep;
class ShortPauseStep;

/// A payload that names the step it is about.
template <class TEvent, class TStep>
class BaseStepArgs : public BaseArgs<TEvent> {
public:
    explicit BaseStepArgs(std::shared_ptr<TStep> step)
        : _step(std::move(step))
    {
    }

    const std::shared_ptr<TStep>& Step() const { return _step; }

private:
    std::shared_ptr<TStep> _step;
};

struct StepArgs : BaseStepArgs<ExerciseEvents, IStep> {
    using BaseStepArgs::BaseStepArgs;

    /// Null for a step of another kind.
    template <class TStep>
    std::shared_ptr<TStep> StepAs() const
    {
        // The result shares ownership with the payload's own pointer. A null step also gives null.
        return std::dynamic_pointer_cast<TStep>(Step());
    }
};

struct SelfEvaluationStepArgs : StepArgs {
    using StepArgs::StepArgs;
    // The return type is qualified because the method has the same name as the class.
    std::shared_ptr<Veltaro::SelfEvaluationStep> SelfEvaluationStep() const;
};

struct ProblemEvaluationStepArgs : StepArgs {
    using StepArgs::StepArgs;
    std::shared_ptr<Veltaro::ProblemEvaluationStep> ProblemEvaluationStep() const;
};

template <class TStep>
using BaseStaticStepEventArgs = BaseStepArgs<StaticStepEvents, TStep>;

struct InformationStepArgs : BaseStaticStepEventArgs<InformationStep> {
    using BaseStepArgs::BaseStepArgs;
};

struct ShortPauseStepArgs : BaseStaticStepEventArgs<ShortPauseStep> {
    using BaseStepArgs::BaseStepArgs;
};

}
