#pragma once

#include "foundation/Namespace.h"
#include "host/core/Owner.h"

#include <QObject>

namespace Quorvane::Utilities {

/// Holds the one instance of a settings asset, until the scene is cleared.
class AssetSlot {
public:
    /// Reads the asset whose name, without extension, is given. Null when there is none.
    using Loader = std::shared_ptr<void> (*)(const QString& asset);
    using DefaultMaker = std::shared_ptr<void> (*)();

    bool IsFilled() const { return _instance != nullptr; }
    void Fill(std::shared_ptr<void> instance);
    void* Get(const char* filePath, const std::type_info& type, Loader load, DefaultMaker makeDefault);

    static std::shared_ptr<QObject> LoadTemplate(const QString& asset);
    static std::optional<QByteArray> ReadJson(const QString& asset);

private:
    std::shared_ptr<void> _instance;
    bool _creatingInstance = false;
};

/// A settings asset that exists once and is loaded on first access. A missing one gives a default T and an error line.
///
/// T names it: `static constexpr auto FilePath = "Resources/Emojis"`. A QObject is the root of the template
/// assets/resources/Emojis.qml; any other T gets assets/resources/Emojis.json through `void Load(const QByteArray&)`.
template <class T>
class SingletonScriptableObject {
public:
    static T& Instance() { return *static_cast<T*>(_slot.Get(T::FilePath, typeid(T), &LoadAsset, &MakeDefault)); }
    static T& EnsureInstance() { return Instance(); }
    static bool HasInstance() { return _slot.IsFilled(); }
    /// Stands in for the asset, in tests. Null makes the next access load it again.
    static void ReplaceInstance(std::shared_ptr<T> instance) { _slot.Fill(std::move(instance)); }

private:
    static std::shared_ptr<void> MakeDefault() { return std::make_shared<T>(); }

    static std::shared_ptr<void> LoadAsset(const QString& asset)
    {
        if constexpr (std::derived_from<T, QObject>) {
            return std::dynamic_pointer_cast<T>(AssetSlot::LoadTemplate(asset));
        } else {
            const auto json = AssetSlot::ReadJson(asset);
            if (!json)
                return nullptr;
            const auto instance = std::make_shared<T>();
            instance->Load(*json);
            return instance;
        }
    }

    static inline AssetSlot _slot;
};

}
