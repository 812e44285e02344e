#include "foundation/extensions/CollectionExtensions.h"

namespace Quorvane::Utilities::CollectionExtensions {

int DrawIndex(std::size_t count, const RandomizeFunction& randomize)
{
    const int bound = static_cast<int>(count);
    if (bound == 0)
        throw ArgumentOutOfRangeException("There must be something in the list to pick from.");
    const int index = randomize(0, bound);
    if (index < 0 || index >= bound)
        throw ArgumentOutOfRangeException(Format("The random index {0} is not below {1}.", index, bound));
    return index;
}

}
