#pragma once

#include <concepts>
#include <functional>

namespace Quorvane::Veltaro::Api {

/// A callback of an operation: absent, or a function that takes a T or nothing.
/// A reply can outlive its caller, so wrap whatever captures `this` in Bind.
template <class T>
class Callback : public std::function<void(const T&)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) { }

    template <std::invocable<const T&> Function>
    Callback(Function function)
        : std::function<void(const T&)>(std::move(function))
    {
    }

    template <std::invocable Function>
    requires(!std::invocable<Function, const T&>) Callback(Function function)
    {
        if (std::function<void()> plain = std::move(function))
            std::function<void(const T&)>::operator=([plain](const T&) { plain(); });
    }
};

}
