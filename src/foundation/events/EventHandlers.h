#pragma once

#include "foundation/events/EventBus.h"

/// Turns a function of (), (payload) or (sender, payload) into an EventHandler. The payload's class is read from
/// the function's last parameter, and a payload of another class raises ArgumentException.
namespace Quorvane::Utilities::EventHandlers {

[[noreturn]] void RefusePayload(const EventArgs& args, const std::type_info& expected);

template <class TEvent, class TArgs>
const TArgs& PayloadAs(const EventArgs& args)
{
    static_assert(std::derived_from<TArgs, BaseArgs<TEvent>>, "The handler expects a payload of other events.");
    const auto* typed = dynamic_cast<const TArgs*>(&args);
    if (!typed)
        RefusePayload(args, typeid(TArgs));
    return *typed;
}

/// `Parameters` are those of `function`.
template <class TEvent, class... Parameters>
EventHandler Adapt(auto function)
{
    return [function = std::move(function)](
               [[maybe_unused]] const Sender& sender, [[maybe_unused]] const EventArgs& args) mutable {
        if constexpr (sizeof...(Parameters) == 0) {
            function();
        } else {
            using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
            const auto& payload = PayloadAs<TEvent, std::remove_cvref_t<Last>>(args);
            if constexpr (sizeof...(Parameters) == 1)
                function(payload);
            else
                function(sender, payload);
        }
    };
}

template <class TEvent, class Function>
EventHandler From(Function function)
{
    return [&]<class... Parameters>(std::function<void(Parameters...)>*) {
        return Adapt<TEvent, Parameters...>(std::move(function));
    }(static_cast<decltype(std::function(function))*>(nullptr));
}

template <class TEvent, class Class, class... Parameters>
EventHandler From(std::type_identity_t<Class>* object, void (Class::*method)(Parameters...))
{
    return Adapt<TEvent, Parameters...>(std::bind_front(method, object));
}

template <class TEvent, class Class, class... Parameters>
EventHandler From(const std::type_identity_t<Class>* object, void (Class::*method)(Parameters...) const)
{
    return Adapt<TEvent, Parameters...>(std::bind_front(method, object));
}

}
