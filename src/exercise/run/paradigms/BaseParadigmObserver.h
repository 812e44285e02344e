#pragma once

#include "app/events/ParadigmEvents.h"
#include "exercise/run/paradigms/ParadigmDriver.h"
#include "foundation/events/BaseObserver.h"

namespace Quorvane::Veltaro {

/// Base of the observer T, which runs the steps of a paradigm on its one screen, a TLayout.
template <class T, class TLayout>
class BaseParadigmObserver : public BaseObserver<T, ParadigmEvents, ExerciseEvents>, public ParadigmDriver {
public:
    TLayout& Layout() const { return static_cast<TLayout&>(LayoutWrapper()); }

protected:
    explicit BaseParadigmObserver(std::shared_ptr<TLayout> layout = std::make_shared<TLayout>())
        : ParadigmDriver(*this, std::move(layout))
    {
    }

    /// An override calls this first.
    void Initialize() override
    {
        // Early, so that a step has its record before the run moves on.
        for (const ExerciseEvents event : {ExerciseEvents::StepSkipped, ExerciseEvents::StepTimedOut})
            this->ListenTo(
                event, [this](const StepArgs& args) { OnStepEnded(args); }, CallOrder::EARLY);
    }
};

}
