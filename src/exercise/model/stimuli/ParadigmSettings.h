#pragma once

#include "exercise/model/stimuli/ParadigmEnums.h"
#include "host/values/TimeSpan.h"

#include <memory>
#include <variant>

namespace Quorvane::Veltaro {

struct TimeSetting {
    TimeSpan Value;
};

struct AnswerTimeSetting : TimeSetting { };
struct MemorizationTimeSetting : TimeSetting { };
struct DistractionTimeSetting : TimeSetting { };

struct IsSameImageSetting {
    bool IsSame = false;
};

struct PatternCompletionQuestionSetting {
    PatternCompletionQuestion AskedObject = PatternCompletionQuestion::ObjectA;
};

struct RetrievalHasSeenSettings {
    bool HasSeenBefore = false;
};

/// The wrong name that is offered for a face.
struct FaceNameDistractionSetting {
    QString Name = "Alex";
    int NameId = -1;
};

/// What a selector can say about a stimulus, in place of a step's default.
using ParadigmSetting = std::variant<AnswerTimeSetting, MemorizationTimeSetting, DistractionTimeSetting,
    IsSameImageSetting, PatternCompletionQuestionSetting, RetrievalHasSeenSettings, FaceNameDistractionSetting>;

/// A stimulus as a selector hands it out.
template <class T>
struct StimulusData {
    std::shared_ptr<T> Stimulus;
    std::vector<ParadigmSetting> Settings;

    /// Replaces `setting` by the first of its kind, if there is one.
    template <class TSetting>
    bool TryOverrideSetting(TSetting& setting) const
    {
        for (const ParadigmSetting& each : Settings) {
            if (const auto* found = std::get_if<TSetting>(&each)) {
                setting = *found;
                return true;
            }
        }
        return false;
    }
};

}
