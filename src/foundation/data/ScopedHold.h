#pragma once

#include <utility>

namespace Quorvane::Veltaro {

class HoldCount;

/// One holder of a state that lasts while anyone holds it. Empty when default made or moved from.
class [[nodiscard]] ScopedHold {
public:
    ScopedHold() = default;
    ScopedHold(ScopedHold&& other) noexcept
        : _count(std::exchange(other._count, nullptr))
        , _generation(other._generation)
    {
    }
    ScopedHold& operator=(ScopedHold&& other) noexcept
    {
        if (this != &other) {
            Release();
            _count = std::exchange(other._count, nullptr);
            _generation = other._generation;
        }
        return *this;
    }
    ScopedHold(const ScopedHold&) = delete;
    ScopedHold& operator=(const ScopedHold&) = delete;
    ~ScopedHold() { Release(); }

    void Release();
    bool IsHeld() const { return _count != nullptr; }

private:
    friend class HoldCount;
    ScopedHold(HoldCount& count, int generation)
        : _count(&count)
        , _generation(generation)
    {
    }

    HoldCount* _count = nullptr;
    int _generation = 0;
};

/// How many hold a state; one that lasts as long as the program. Main thread only. A cleared scene drops every hold,
/// and those taken before it no longer count when they end.
class HoldCount {
public:
    ScopedHold Take();
    bool IsHeld() const { return _holders > 0; }

private:
    friend class ScopedHold;
    void Drop(int generation);

    int _holders = 0;
    int _generation = 0;
};

}
