/*
 * Makes the practice stimuli out of fixed picture numbers, outlines and positions written down
 * here, and the gestures out of the app's assets. Picture names are built by one helper and turned
 * into addresses below a configurable base, which is read anew for each picture. Stimuli carry
 * negative ids.
 */
#include "exercise/model/training/TrainingStimuli.h"

#include "exercise/model/loading/LoadErrors.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"
#include "host/app/Assets.h"

namespace Quorvane::Veltaro {

// Starts with the build's value. ImageUrl reads it at each call, so a replacement reaches only the
// stimuli made after it.
QString ParadigmTrainingFactory::TrainingImageBaseUrl = VELTARO_TRAINING_IMAGE_URL;

namespace TrainingStimuli {
namespace {

ImageInfoPtr Image(const QString& path)
{
    return DynamicImageInfo::Create(ImageUrl(path));
}

QString Path(const char* folder, int picture, const QString& ending)
{
    // Path("ps", 4, "original.jpg") gives "ps/training-04-original.jpg". The zero is part of the
    // pattern, not padding, so picture numbers are expected to have one digit.
    return Format("{0}/training-0{1}-{2}", folder, picture, ending);
}

template <class T>
std::shared_ptr<T> Change(int id, int picture, std::initializer_list<Vector2> area)
{
    const auto stimulus = std::make_shared<T>();
    stimulus->Id = id;
    stimulus->VersionA = Image(Path("ps", picture, "original.jpg"));
    stimulus->VersionB = Image(Path("ps", picture, "modified.jpg"));
    // The points form a single area, given as fractions of the picture, so they hold at any
    // display size. They belong to one picture pair and must change along with it.
    stimulus->Areas.emplace_back(Api::List<Api::NormalizedPoint>(area.begin(), area.end()));
    return stimulus;
}

template <class T>
StimulusList<T> TwoLevelChanges()
{
    // Shared by repeated learning and by pattern separation above its first level. The ids -1 and
    // -2 follow the order in the list, not the picture numbers 4 and 2.
    return {
        Change<T>(-1, 4,
            {{0.343f, 0.097f}, {0.295f, 0.183f}, {0.307f, 0.247f}, {0.323f, 0.323f}, {0.263f, 0.340f}, {0.223f, 0.320f},
                {0.182f, 0.290f}, {0.168f, 0.193f}, {0.265f, 0.097f}}),
        Change<T>(-2, 2,
            {{0.995f, 0.877f}, {0.850f, 0.893f}, {0.750f, 0.787f}, {0.715f, 0.603f}, {0.705f, 0.433f}, {0.728f, 0.333f},
                {0.787f, 0.247f}, {0.895f, 0.227f}, {0.993f, 0.257f}, {0.995f, 0.593f}}),
    };
}

std::shared_ptr<PatternCompletionStimulus> Room(int picture, Vector2 objectA, Vector2 objectB)
{
    const auto image = [picture](const char* ending) { return Image(Path("pc", picture, ending)); };
    // The values are assigned by position, so their order has to follow the fields of the
    // stimulus. The inner braces hold the id: room 2 gets -2.
    return std::make_shared<PatternCompletionStimulus>(PatternCompletionStimulus{{-picture},
        image("scene-with-objects.jpg"), image("scene-empty.jpg"), image("object-01.png"), image("object-02.png"),
        image("object-03-learning.png"), image("object-03-retrieval.png"), objectA, objectB});
}

}

QString ImageUrl(const QString& path)
{
    // A base with or without a closing slash gives the same address, since the slash is added only
    // where it is missing.
    const QString& base = ParadigmTrainingFactory::TrainingImageBaseUrl;
    return base + (base.endsWith('/') ? "" : "/") + path;
}

std::shared_ptr<VisionTestStimulus> VisionTest(int picture, bool isSame)
{
    // An unchanged pair uses the same address twice, so the "modified" picture is asked for only
    // when the two are to differ.
    const QString original = ImageUrl(Path("vt", picture, "original.jpg"));
    return std::make_shared<VisionTestStimulus>(
        -1, original, isSame ? original : ImageUrl(Path("vt", picture, "modified.jpg")));
}

StimulusList<FadeStimulus> Fade(FadeLearningAnswer kind)
{
    const bool isInside = kind == FadeLearningAnswer::Inside;
    StimulusList<FadeStimulus> stimuli;
    for (const int picture : {1, 2}) {
        // Inside scenes get -1 and -2, outside scenes -3 and -4, so the ids stay distinct when
        // FadeLearning uses both kinds.
        stimuli.push_back(std::make_shared<FadeStimulus>(FadeStimulus{{isInside ? -picture : -2 - picture},
            Image(Path("io", picture, isInside ? "inside.jpg" : "outside.jpg")), kind}));
    }
    return stimuli;
}

StimulusList<PatternSeparationStimulus> PatternSeparation(Api::Enums::Level level)
{
    // Only the first level has pictures of its own; any other value gets the shared pair.
    if (level != Api::Enums::Level::Level1)
        return TwoLevelChanges<PatternSeparationStimulus>();
    return {
        Change<PatternSeparationStimulus>(
            -1, 3, {{0.115f, 0.700f}, {0.845f, 0.767f}, {0.792f, 0.863f}, {0.455f, 0.863f}, {0.120f, 0.820f}}),
        Change<PatternSeparationStimulus>(
            -2, 1, {{0.203f, 0.990f}, {0.422f, 0.997f}, {0.415f, 0.240f}, {0.237f, 0.010f}}),
    };
}

StimulusList<RepeatedLearningStimulus> RepeatedLearning()
{
    return TwoLevelChanges<RepeatedLearningStimulus>();
}

StimulusList<PatternCompletionStimulus> PatternCompletion()
{
    return {Room(1, {0.76625f, 0.35f}, {0.2875f, 0.375f}), Room(2, {0.35f, 0.25f}, {0.625f, 0.2333333f})};
}

StimulusList<DigitSymbolStimulus> DigitSymbol()
{
    StimulusList<DigitSymbolStimulus> stimuli;
    for (const QString& asset : Assets::List("gestures")) {
        // The reference points into the list and is used only until the next round, when adding an
        // element may move the list's storage.
        const auto& stimulus = stimuli.emplace_back(std::make_shared<DigitSymbolStimulus>());
        // Every gesture has the same id, so the id cannot tell them apart; the symbol does.
        stimulus->Id = -1;
        stimulus->SetSymbol(Required(Api::Json::Read<Api::Gesture>(Assets::Read(asset).value()), "a gesture"));
    }
    return stimuli;
}

}

}
