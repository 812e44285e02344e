/*
 * Fills the inherited queue so that its entries come in twos of the same type. Indices are
 * shuffled and paired within each type, then the pairs are shuffled as units and flattened, which
 * keeps partners side by side.
 */
#pragma once

#include "exercise/model/selectors/DefaultStimulusSelector.h"
#include "exercise/model/stimuli/Stimuli.h"

namespace Quorvane::Veltaro {

/// For steps of two levels: hands out two objects or two rooms in a row. One that is left over is never shown.
template <std::derived_from<ChangeStimulus> T>
class PairingStimulusSelector : public DefaultStimulusSelector<T> {
public:
    using DefaultStimulusSelector<T>::DefaultStimulusSelector;

protected:
    void CreateOrder() override
    {
        std::vector<std::pair<int, int>> pairs;
        for (const auto type : EnumValues<Api::Enums::StimulusType>()) {
            auto indices = IndicesOf(type);
            this->Shuffle(indices);
            // Five indices give the pairs at 0 and 2, and the fifth is dropped. Adding to `first`,
            // not subtracting from the unsigned size, keeps an empty list from wrapping around.
            for (std::size_t first = 0; first + 1 < indices.size(); first += 2)
                pairs.emplace_back(indices[first], indices[first + 1]);
        }
        this->Shuffle(pairs);
        for (const auto& [first, second] : pairs)
            this->_order.insert(this->_order.end(), {first, second});
    }

    std::deque<int> IndicesOf(Api::Enums::StimulusType type) const
    {
        const auto& all = this->StimuliSet()->AllStimuli();
        auto indices = this->Indices(this->StimuliSet()->Count());
        // What remains are positions in the whole set, not within the type.
        std::erase_if(indices, [&](int index) { return all[index]->StimulusType != type; });
        return indices;
    }
};

}
