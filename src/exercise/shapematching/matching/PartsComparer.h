#pragma once

#include <algorithm>
#include <vector>

namespace Quorvane::ShapeMatching {

/// The score of an item of one shape against an item of the other.
template <class TMatch, class TItem, class TSettings>
concept IItemMatchResult = requires(TItem* item, TMatch match, const TSettings& settings)
{
    TMatch{.ItemShapeA = item, .ItemShapeB = item, .Score = 0};
    match.CalculateScore(settings);
};

/// Pairs the items of two shapes greedily, best score first, each at most once. Equal scores keep list order.
template <class TItem, class TMatch, class TSettings>
requires IItemMatchResult<TMatch, TItem, TSettings>
class PartsComparer {
public:
    /// Takes two lists of smart pointers, whose items must outlive it.
    PartsComparer(const auto& itemsShapeA, const auto& itemsShapeB)
    {
        for (const auto& item : itemsShapeA)
            _itemsShapeA.push_back(item.get());
        for (const auto& item : itemsShapeB)
            _itemsShapeB.push_back(item.get());
    }

    void Match(const TSettings& settings)
    {
        std::vector<TMatch> allMatches;
        allMatches.reserve(_itemsShapeA.size() * _itemsShapeB.size());
        for (TItem* a : _itemsShapeA) {
            for (TItem* b : _itemsShapeB)
                allMatches.emplace_back(a, b).CalculateScore(settings);
        }
        std::ranges::stable_sort(allMatches, std::greater(), &TMatch::Score);

        _finalMatches.clear();
        for (const TMatch& match : allMatches) {
            if (!GetByItemA(match.ItemShapeA) && !GetByItemB(match.ItemShapeB))
                _finalMatches.push_back(match);
        }

        _nonMatched.clear();
        std::ranges::copy_if(
            _itemsShapeA, std::back_inserter(_nonMatched), [this](TItem* a) { return !GetByItemA(a); });
        std::ranges::copy_if(
            _itemsShapeB, std::back_inserter(_nonMatched), [this](TItem* b) { return !GetByItemB(b); });
    }

    const std::vector<TMatch>& Matches() const { return _finalMatches; }
    /// Those of shape A, then those of shape B.
    const std::vector<TItem*>& NotMatched() const { return _nonMatched; }
    const TMatch* GetByItemA(const TItem* item) const { return Find(item, &TMatch::ItemShapeA); }
    const TMatch* GetByItemB(const TItem* item) const { return Find(item, &TMatch::ItemShapeB); }

    float GetAverageScoreOfMatches() const
    {
        float sum = 0;
        for (const TMatch& match : _finalMatches)
            sum += match.Score;
        return _finalMatches.empty() ? 0 : sum / _finalMatches.size();
    }

private:
    const TMatch* Find(const TItem* item, TItem* TMatch::*side) const
    {
        const auto match = std::ranges::find(_finalMatches, item, side);
        return match == _finalMatches.end() ? nullptr : &*match;
    }

    std::vector<TItem*> _itemsShapeA;
    std::vector<TItem*> _itemsShapeB;
    std::vector<TMatch> _finalMatches;
    std::vector<TItem*> _nonMatched;
};

}
