#pragma once

#include "exercise/model/ExerciseDefinition.h"

namespace Quorvane::Veltaro::ManualTests {

/// One phase of a paradigm, to be played by hand with sample stimuli.
struct Entry {
    QString name;
    std::function<ExercisePtr()> create;
};

std::vector<Entry> All();

}
