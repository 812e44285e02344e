#pragma once

#include "host/values/Vector.h"

#include <coroutine>
#include <iterator>
#include <utility>
#include <vector>

namespace Quorvane::ShapeMatching {

/// Points that a coroutine yields one at a time. It can be walked once, while the strips it reads stay unchanged.
class PointSequence {
public:
    struct promise_type {
        Vector2 current;

        PointSequence get_return_object() { return PointSequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Vector2 point)
        {
            current = point;
            return {};
        }
        void return_void() { }
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct Iterator {
        using value_type = Vector2;
        using difference_type = std::ptrdiff_t;
        Handle handle;

        Vector2 operator*() const { return handle.promise().current; }
        Iterator& operator++()
        {
            handle.resume();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return handle.done(); }
    };

    PointSequence(PointSequence&& other) noexcept
        : _handle(std::exchange(other._handle, {}))
    {
    }
    ~PointSequence()
    {
        if (_handle)
            _handle.destroy();
    }

    Iterator begin() { return ++Iterator{_handle}; }
    std::default_sentinel_t end() { return {}; }

    void AppendTo(std::vector<Vector2>& points)
    {
        for (const Vector2 point : *this)
            points.push_back(point);
    }
    std::vector<Vector2> ToList()
    {
        std::vector<Vector2> points;
        AppendTo(points);
        return points;
    }

private:
    explicit PointSequence(Handle handle)
        : _handle(handle)
    {
    }

    Handle _handle;
};

}
