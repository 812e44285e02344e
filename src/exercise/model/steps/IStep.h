#pragma once

#include "exercise/model/images/DynamicImageInfo.h"
#include "exercise/model/loading/LoadRetries.h"
#include "host/frames/Routine.h"
#include "host/values/TimeSpan.h"

namespace Quorvane::Veltaro {

class IStep;
using StepPtr = std::shared_ptr<IStep>;
using StepList = std::vector<StepPtr>;

/// One step of an exercise. It must be held by a shared pointer.
class IStep : public std::enable_shared_from_this<IStep> {
public:
    virtual ~IStep() = default;

    /// The sort key within the exercise.
    float Order() const { return _order; }
    virtual void SetOrder(float order) { _order = order; }
    /// The backend's id. The steps that the app makes itself have none above 0.
    int StepId() const { return _stepId; }
    virtual void SetStepId(int stepId) { _stepId = stepId; }
    const std::optional<TimeSpan>& TimeOutOverride() const { return _timeOutOverride; }
    virtual void SetTimeOutOverride(std::optional<TimeSpan> timeOut) { _timeOutOverride = timeOut; }

    /// Announces the step, so that its screen opens.
    virtual void TriggerShow() = 0;
    /// Fetches the step's details, asking again as `retries` say. Raises ExerciseLoadException when the backend
    /// refuses them.
    virtual Routine LoadMetaDataRoutine(LoadRetriesPtr retries);
    virtual ImageList GetAllImageInfo() const { return {}; }
    /// Releases the textures of the step's images.
    virtual void Unload(bool force);

protected:
    template <class TStep>
    static std::shared_ptr<TStep> Shared(TStep* step)
    {
        return std::static_pointer_cast<TStep>(step->shared_from_this());
    }

private:
    float _order = 0;
    int _stepId = 0;
    std::optional<TimeSpan> _timeOutOverride;
};

}
