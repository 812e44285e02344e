#pragma once

#include "foundation/Namespace.h"

#include <memory>
#include <mutex>

namespace Quorvane::Utilities {

/// A plain object that exists once and is made on first access, from any thread.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance()
    {
        // Recursive, because Initialize may ask for its own instance.
        static std::recursive_mutex mutex;
        static std::unique_ptr<T> instance;
        const std::scoped_lock lock(mutex);
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<Singleton&>(*instance).Initialize();
        }
        return *instance;
    }

protected:
    virtual void Initialize() = 0;
};

}
