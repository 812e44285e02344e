#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace Quorvane {

/// Base (or member) of anything that callbacks and references may outlive. A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) { }
    Tracked& operator=(const Tracked&) { return *this; }

    bool IsAlive() const { return _life != nullptr; }

protected:
    /// For objects that count as gone before their memory is freed.
    void EndLife() { _life.reset(); }

private:
    friend class Owner;
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// Tells whether the object that a callback belongs to still exists. It never keeps that object alive.
class Owner {
public:
    Owner(const Tracked* object)
    {
        if (object)
            _life = object->_life;
    }

    template <class T>
    Owner(const std::shared_ptr<T>& object)
        : _life(object)
    {
    }

    /// For callbacks that capture nothing that can go away.
    static Owner Forever()
    {
        static const Tracked forever;
        return &forever;
    }

    bool IsAlive() const { return !_life.expired(); }
    bool operator==(const Owner& other) const
    {
        return !_life.owner_before(other._life) && !other._life.owner_before(_life);
    }

private:
    std::weak_ptr<const void> _life;
};

/// A pointer that turns null when its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object)
        : _object(object)
        , _owner(object)
    {
    }

    T* Get() const { return _owner.IsAlive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    T* _object = nullptr;
    Owner _owner = nullptr;
};

using Action = std::function<void()>;

/// A callback that does nothing once `owner` is gone.
template <class Function>
auto Bind(Owner owner, Function function)
{
    return [ owner = std::move(owner), function = std::move(function) ]<class... Args>(
        Args && ... args) mutable requires std::invocable<Function&, Args...>
    {
        if (owner.IsAlive())
            function(std::forward<Args>(args)...);
    };
}

}
