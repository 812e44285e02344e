/*
 * Derives an exercise's seed from study, assignment and login name, and routes draws to the
 * current exercise's generator.
 */
#include "exercise/model/ExerciseRandom.h"

#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"

namespace Quorvane::Veltaro::ExerciseRandom {

int StableHash(QStringView text)
{
    // Characters at even places go into the first half, those at odd places into the second. For
    // "a" the first becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. Unsigned
    // arithmetic makes the overflow wrap.
    std::uint32_t halves[] = {5381, 5381};
    for (qsizetype at = 0; at < text.size() && !text[at].isNull(); ++at)
        halves[at % 2] = (halves[at % 2] * 33) ^ text[at].unicode();
    return static_cast<int>(halves[0] + halves[1] * 1566083941u);
}

int Seed(int assignmentId)
{
    return Settings::User().StudyId() ^ assignmentId ^ StableHash(Settings::NonPersistent().LoginName());
}

Randomizer& Generator()
{
    const ExercisePtr exercise = ExerciseDefinition::Current();
    if (!exercise)
        throw InvalidOperationException("There is no exercise to draw for.");
    return exercise->Randomizer();
}

int IntRange(int min, int max)
{
    return Generator().IntRange(min, max);
}

}
