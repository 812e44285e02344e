#pragma once

#include "foundation/Namespace.h"
#include "host/scene/SceneObject.h"

namespace Quorvane::Utilities {

/// The part of SingletonBehaviour that does not depend on the concrete class.
class SingletonComponent : public Component {
public:
    /// The objects that hold the singletons made on demand.
    static constexpr auto SCENE_SURVIVE_PARENT = "__Singleton";
    static constexpr auto SINGLE_SCENE_PARENT = "__SceneSingleton";

protected:
    /// What is known of one concrete class.
    struct Registration {
        const std::type_info& type;
        SingletonComponent* (*addTo)(SceneObject&);
        Ref<SingletonComponent> instance;
    };

    explicit SingletonComponent(Registration& registration)
        : _registration(registration)
    {
    }

    static SingletonComponent& Resolve(Registration& registration);
    static void LogAndResolve(Registration& registration);

    virtual bool SurviveSceneSwitch() const { return true; }
    /// Once for each component. Instance already answers.
    virtual void Initialize() = 0;

    void OnCreate() override { Init(); }
    /// An override must call this.
    void OnDestroy() override;

private:
    static SingletonComponent& Create(Registration& registration);
    void Adopt();
    void Init();

    Registration& _registration;
    bool _isInitialized = false;
};

/// A component that exists once: found in the scene, or else made on first access. It ends with the scene.
template <class T>
class SingletonBehaviour : public SingletonComponent {
public:
    static T& Instance() { return static_cast<T&>(Resolve(Registered())); }
    static bool HasInstance() { return Registered().instance != nullptr; }
    static void EnsureInstance() { LogAndResolve(Registered()); }

protected:
    SingletonBehaviour()
        : SingletonComponent(Registered())
    {
    }

private:
    static Registration& Registered()
    {
        static Registration registration{
            typeid(T), [](SceneObject& object) -> SingletonComponent* { return object.AddComponent<T>(); }};
        return registration;
    }
};

}
