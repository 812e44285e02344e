#pragma once

#include "devtools/robot/driver/OpenScreen.h"
#include "host/core/TypeName.h"

namespace Quorvane::Veltaro {

/// Describes something on the screen. It is looked for anew each time it is used, so it may name what is yet to come.
class Target {
public:
    /// The text of a translation key in the current language, whatever fills its placeholders. A term that has no
    /// translation stands for itself.
    Target(const QString& term);
    Target(const char* term)
        : Target(QString::fromUtf8(term))
    {
    }
    Target(const SceneObject* object);
    Target(const OpenScreen& screen)
        : Target(screen.root.Get())
    {
    }

    /// A text that holds these words.
    static Target Text(const QString& words);
    /// A named part of a layout, such as "CloseButton".
    static Target Part(const QString& key);
    /// A content that was made from this template, such as "InputField".
    static Target Content(const QString& templateId);
    /// A layout of this template.
    static Target Screen(const QString& templateId);
    /// An object with a component of this kind, such as Toggle.
    template <class T>
    static Target With()
    {
        return Where<T>("a " + ShortTypeName(typeid(T)), [](const T&) { return true; });
    }
    template <class T>
    static Target Where(const QString& description, std::function<bool(const T&)> matches)
    {
        return {description, [matches = std::move(matches)] {
                    Objects found;
                    for (const OpenScreen& screen : OpenScreen::All()) {
                        for (const T* component : screen.root->GetComponentsInChildren<T>()) {
                            if (matches(*component))
                                found.push_back(component->Object());
                        }
                    }
                    return found;
                }};
    }

    /// Only those that are, or lie in, one of `outer`.
    Target Within(const Target& outer) const;
    /// Counts from 0.
    Target Nth(size_t index) const;

    /// Those that are shown: the front screen's first, and each screen's in reading order.
    std::vector<SceneObject*> FindAll() const;
    /// The first of them, or null.
    SceneObject* Find() const;
    const QString& ToString() const { return _description; }

private:
    using Objects = std::vector<SceneObject*>;

    Target(QString description, std::function<Objects()> search)
        : _description(std::move(description))
        , _search(std::move(search))
    {
    }

    QString _description;
    std::function<Objects()> _search;
};

/// Whether `object` is `branch` itself, or lies below it.
bool LiesIn(const SceneObject* object, const SceneObject* branch);

}
