/*
 * Maps each task category to its icon, title, part and description through a single table, from
 * which the public functions each pick a field. A new category therefore needs one entry, and
 * until it has one it is presented as unknown.
 */
#include "screens/home/history/SessionCategoryExtensions.h"

namespace Quorvane::Veltaro::SessionCategoryExtensions {
namespace {

using Api::Enums::Category;

// The defaults suit a task without parts or description, so such an entry names just its icon.
struct Presentation {
    const char* iconState;
    const char* partKey = nullptr;
    const char* descriptionKey = "";
};

Presentation PresentationOf(Category category)
{
    using enum Category;
    switch (category) {
    case Questionnaire:
        return {"question"};
    case InsideOutsideLearning:
        return {"inside_outside", "part_1", "intro_descr_inside_outside_learn1"};
    case InsideOutsideRetrieval:
        return {"inside_outside", "part_2", "intro_descr_inside_outside_retrieval"};
    case PatternCompletionLearning:
        return {"pattern_completion", "part_1", "intro_descr_pattern_completion_learn1"};
    case PatternCompletionRetrieval:
        return {"pattern_completion", "part_2", "intro_descr_pattern_completion_retrieval"};
    case PatternSeparationLevel1:
        return {"pattern_separation", "part_1", "intro_descr_pattern_separation_learn1"};
    case PatternSeparationLevel2:
        return {"pattern_separation", "part_2", "intro_descr_pattern_separation_retrieval"};
    // The variants share one entry without a part, so the history does not tell them apart.
    case DigitSymbol:
    case DigitSymbolLearning:
    case DigitSymbolRetrieval:
        return {"digit_symbol"};
    case FaceName:
    case FaceNameLearning:
    case FaceNameRetrieval:
        return {"face_name"};
    default:
        return {"unknown"};
    }
}

}

QString ToIconState(Category category)
{
    return PresentationOf(category).iconState;
}

// The icon's name is also the end of the title's term: "inside_outside" leads to
// "task_type_inside_outside". Renaming an icon state changes the title's term as well.
LocalizedString ToLocalizedString(Category category)
{
    return "task_type_" + ToIconState(category);
}

QString GetPartString(Category category)
{
    // Null means that the task has no parts, and then the separating dot is left out too.
    const char* key = PresentationOf(category).partKey;
    return key ? " · " + LocalizedString(key).ToString() : QString();
}

LocalizedString GetDescription(Category category)
{
    return PresentationOf(category).descriptionKey;
}

}
