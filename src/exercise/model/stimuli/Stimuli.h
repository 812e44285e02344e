#pragma once

#include "exercise/model/images/DynamicImageInfo.h"
#include "exercise/model/stimuli/ParadigmEnums.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"

namespace Quorvane::Veltaro {

/// What a trial shows. Stimuli are shared, and a set tells them apart by identity, not by id.
struct IStimulus {
    int Id = 0;
};

struct FadeStimulus : IStimulus {
    ImageInfoPtr Image;
    FadeLearningAnswer InsideOrOutside = FadeLearningAnswer::Inside;
};

struct PatternCompletionStimulus : IStimulus {
    ImageInfoPtr FilledRoom;
    ImageInfoPtr EmptyRoom;
    ImageInfoPtr ObjectA;
    ImageInfoPtr ObjectB;
    ImageInfoPtr ObjectCLearning;
    ImageInfoPtr ObjectCRetrieval;
    Vector2 PositionObjectA;
    Vector2 PositionObjectB;
};

struct FaceNameStimulus : IStimulus {
    using Genders = Api::Enums::Sex;
    using AgeGroups = Api::Enums::Age;

    ImageInfoPtr Portrait;
    QString Name;
    int NameId = 0;
    Genders Gender = Genders::Male;
    AgeGroups AgeGroup = AgeGroups::Young;
};

/// A picture and a slightly changed version of it.
struct ImagePairStimulus : IStimulus {
    ImageInfoPtr VersionA;
    ImageInfoPtr VersionB;

    const ImageInfoPtr& operator[](int version) const { return version % 2 == 0 ? VersionA : VersionB; }
};

struct VisionTestStimulus : ImagePairStimulus {
    VisionTestStimulus(int id, QString urlA, QString urlB)
        : ImagePairStimulus{{id}, DynamicImageInfo::Create(std::move(urlA)), DynamicImageInfo::Create(std::move(urlB))}
    {
    }
};

/// A pair whose change is to be found from memory.
struct ChangeStimulus : ImagePairStimulus {
    Api::Enums::StimulusType StimulusType = Api::Enums::StimulusType::Object;
    /// Where the versions differ.
    Api::List<Api::Polygon> Areas;
};

struct PatternSeparationStimulus : ChangeStimulus {
    Api::Enums::DisplayMode DisplayMode = Api::Enums::DisplayMode::EitherSameOrDifferent;

    bool operator==(const PatternSeparationStimulus& other) const { return Id == other.Id; }
};

struct RepeatedLearningStimulus : ChangeStimulus {
    bool TrainingStimulus = false;

    bool operator==(const RepeatedLearningStimulus& other) const { return Id == other.Id; }
};

}
