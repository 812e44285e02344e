#pragma once

#include "exercise/model/ExerciseDefinition.h"
#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// Makes an exercise that no assignment stands behind, fetches what it can of its pictures, and starts it.
class DummyExercise : public Component {
public:
    DummyExercise(std::function<ExercisePtr()> create, bool showsProgress)
        : _create(std::move(create))
        , _showsProgress(showsProgress)
    {
    }

private:
    void OnStart() override;
    void StartExercise(ExerciseDefinition& exercise);

    const std::function<ExercisePtr()> _create;
    const bool _showsProgress;
};

}
