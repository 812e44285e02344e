#pragma once

#include "host/input/EventTrigger.h"
#include "ui/framework/templates/IContainerData.h"
#include "ui/framework/templates/IStructureData.h"
#include "ui/framework/templates/ValueArguments.h"

namespace Quorvane::SveldLayout {

class Content;

/// A button, a text, a field or any other part of a screen. All that is set here shows at once if the content is on
/// screen, and again in each scene object that is made for it later.
class ContentData : public IStructureData<Content>,
                    public IContainerData,
                    public std::enable_shared_from_this<ContentData> {
public:
    /// With the values and the interaction flag, but visible, and without nested contents and custom events.
    ContentDataPtr Clone(const QString& id) const;
    /// Adopts a new scene object and applies everything to it.
    void RelinkAndInitialize(Content& instance);

    /// Takes texts, bools, numbers, colours, vectors and textures as they are.
    template <class... Values>
    void SetValueOverride(const QString& identifier, const Values&... values)
    {
        SetValueOverride(identifier, ValueArguments{ToArgument(values)...});
    }
    void SetValueOverride(const QString& identifier, const ValueArguments& newArguments);

    const ValueOverrides& OverriddenArguments() const { return _overriddenArguments; }
    /// Lets go of every value that holds a texture, so that a closed screen keeps no pictures alive. A scene object
    /// that shows one keeps it while it lives; the next one made for this data shows none until it is set again.
    void ForgetTextures();
    std::optional<ValueArguments> GetValueOverride(const QString& identifier) const;

    /// The first argument that was set under the name, if it is a T.
    template <class T>
    std::optional<T> GetReferenceTypeOverride(const QString& identifier) const
    {
        const QVariant first = GetValueOverride(identifier).value_or(ValueArguments()).value(0);
        if (first.metaType() != QMetaType::fromType<ArgumentType<T>>())
            return std::nullopt;
        return T(first.value<ArgumentType<T>>());
    }

    template <class T>
    T GetValueTypeOverride(const QString& identifier, T defaultValue) const
    {
        return GetReferenceTypeOverride<T>(identifier).value_or(defaultValue);
    }

    bool IsInteractible() const { return _isInteractible; }
    void SetInteractible(bool isInteractible);
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);

    const std::vector<EventTriggerEntryPtr>& CustomEvents() const { return _customEvents; }
    /// The content keeps the handler, so a handler that needs this content or its screen captures a plain pointer.
    EventTriggerEntryPtr AddCustomEvent(Owner owner, std::function<void(PointerEventData&)> handler,
        EventTriggerType type = EventTriggerType::PointerClick);
    EventTriggerEntryPtr AddCustomEvent(
        Owner owner, Action handler, EventTriggerType type = EventTriggerType::PointerClick);
    /// Forgets the events of all kinds. The present scene object loses only those of `trigger`, if that is given.
    void ClearCustomEvents(std::optional<EventTriggerType> trigger = {});

    Signal<const QString&, const ValueArguments&>& OverrideArgumentEventHandler() { return _overrideArgument; }
    Signal<const EventTriggerEntryPtr&>& EventTriggerAddedEventHandler() { return _eventTriggerAdded; }
    Signal<bool>& InteractionStateChangedEventHandler() { return _interactionStateChanged; }
    Signal<bool>& VisibilityChangedEventHandler() { return _visibilityChanged; }
    Signal<std::optional<EventTriggerType>>& ClearingAllEventsEventHandler() { return _clearingAllEvents; }

private:
    ValueOverrides _overriddenArguments;
    std::vector<EventTriggerEntryPtr> _customEvents;
    bool _isInteractible = true;
    bool _isVisible = true;

    Signal<const QString&, const ValueArguments&> _overrideArgument;
    Signal<const EventTriggerEntryPtr&> _eventTriggerAdded;
    Signal<bool> _interactionStateChanged;
    Signal<bool> _visibilityChanged;
    Signal<std::optional<EventTriggerType>> _clearingAllEvents;
};

}
