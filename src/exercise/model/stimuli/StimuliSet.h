#pragma once

#include "foundation/extensions/CollectionExtensions.h"

#include <memory>

namespace Quorvane::Veltaro {

/// A stimulus set of the backend, loaded for one use of it.
class IStimulusSet {
public:
    IStimulusSet(int id, int context)
        : _id(id)
        , _context(context)
    {
    }
    virtual ~IStimulusSet() = default;

    int Id() const { return _id; }
    /// The variant of the profile that it was loaded for.
    int Context() const { return _context; }

private:
    int _id;
    int _context;
};

template <class T>
using StimulusList = std::vector<std::shared_ptr<T>>;

/// Knows which of its stimuli have been handed out.
template <class T>
class StimuliSet : public IStimulusSet {
public:
    /// A stimulus that is listed twice is taken once.
    StimuliSet(int id, int context, const StimulusList<T>& allStimuli)
        : IStimulusSet(id, context)
    {
        for (const auto& stimulus : allStimuli)
            AddStimulusToAvailableStimuli(stimulus);
        _all = _available;
    }

    const StimulusList<T>& AllStimuli() const { return _all; }
    const StimulusList<T>& AvailableStimuli() const { return _available; }
    const StimulusList<T>& UsedStimuli() const { return _used; }
    int Count() const { return static_cast<int>(_all.size()); }

    bool TryUseStimulus(std::shared_ptr<T> stimulus)
    {
        if (std::erase(_available, stimulus) == 0)
            return false;
        _used.push_back(std::move(stimulus));
        return true;
    }

    void RandomizeOrderOfAllStimuli(const RandomizeFunction& randomize) { RandomizeOrder(_all, randomize); }

    /// It does not join AllStimuli.
    void AddStimulusToAvailableStimuli(const std::shared_ptr<T>& stimulus)
    {
        if (std::ranges::find(_available, stimulus) == _available.end())
            _available.push_back(stimulus);
    }

private:
    StimulusList<T> _all;
    StimulusList<T> _available;
    StimulusList<T> _used;
};

template <class T>
using SetPtr = std::shared_ptr<StimuliSet<T>>;

}
