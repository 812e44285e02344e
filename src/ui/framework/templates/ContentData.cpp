/*
 * Holds a content's state apart from its scene object. Setters store a value and then raise an
 * event, which a linked Content follows. What is stored also serves a Content linked later, since
 * its Initialize reads the overrides, events and flags from here.
 */
#include "ui/framework/templates/ContentData.h"

#include "ui/framework/templates/Content.h"

namespace Quorvane::SveldLayout {

ContentDataPtr ContentData::Clone(const QString& id) const
{
    auto copy = std::make_shared<ContentData>();
    copy->CopyTemplate(*this, id);
    copy->_isInteractible = _isInteractible;
    copy->_overriddenArguments = _overriddenArguments;
    return copy;
}

void ContentData::RelinkAndInitialize(Content& instance)
{
    Link(&instance);
    instance.Initialize(shared_from_this());
    RaiseLinkedObjectCreated(instance);
}

void ContentData::SetValueOverride(const QString& identifier, const ValueArguments& newArguments)
{
    // A repeated identifier replaces its arguments in place, so each identifier is stored once and
    // keeps its position.
    const auto stored = std::ranges::find(_overriddenArguments, identifier, &ValueOverrides::value_type::first);
    if (stored == _overriddenArguments.end())
        _overriddenArguments.emplace_back(identifier, newArguments);
    else
        stored->second = newArguments;
    _overrideArgument(identifier, newArguments);
}

void ContentData::ForgetTextures()
{
    // One texture among the arguments drops the whole override, other arguments included. No event
    // is raised, so a linked Content is not told.
    const auto holdsTexture = [](const ValueOverrides::value_type& stored) {
        return std::ranges::any_of(stored.second,
            [](const QVariant& argument) { return argument.metaType() == QMetaType::fromType<TexturePtr>(); });
    };
    std::erase_if(_overriddenArguments, holdsTexture);
}

std::optional<ValueArguments> ContentData::GetValueOverride(const QString& identifier) const
{
    const auto stored = std::ranges::find(_overriddenArguments, identifier, &ValueOverrides::value_type::first);
    return stored == _overriddenArguments.end() ? std::nullopt : std::optional(stored->second);
}

void ContentData::SetInteractible(bool isInteractible)
{
    // Stored before the event, because Content reads this flag again while it puts its trigger
    // entries back.
    _isInteractible = isInteractible;
    _interactionStateChanged(isInteractible);
}

void ContentData::SetVisible(bool isVisible)
{
    _isVisible = isVisible;
    _visibilityChanged(isVisible);
}

EventTriggerEntryPtr ContentData::AddCustomEvent(
    Owner owner, std::function<void(PointerEventData&)> handler, EventTriggerType type)
{
    // There is one entry for each type, and a second handler of that type joins its callback. The
    // event is raised for a reused entry as well; Content replaces its entry of that type, so none
    // is doubled.
    const auto existing = std::ranges::find(_customEvents, type, &EventTriggerEntry::type);
    const EventTriggerEntryPtr entry = existing != _customEvents.end()
        ? *existing
        : _customEvents.emplace_back(std::make_shared<EventTriggerEntry>(type));
    entry->callback.Connect(std::move(owner), std::move(handler));
    _eventTriggerAdded(entry);
    return entry;
}

EventTriggerEntryPtr ContentData::AddCustomEvent(Owner owner, Action handler, EventTriggerType type)
{
    const auto ignoringPointer = [handler = std::move(handler)](PointerEventData&) {
        if (handler)
            handler();
    };
    // The wrapper takes a pointer argument, so this picks the other overload and does not call
    // itself.
    return AddCustomEvent(std::move(owner), ignoringPointer, type);
}

void ContentData::ClearCustomEvents(std::optional<EventTriggerType> trigger)
{
    // Content removes the matching entries from its trigger and clears their callbacks. Entries
    // are shared, so one that a caller kept from AddCustomEvent loses its handlers too.
    _clearingAllEvents(trigger);
    _customEvents.clear();
}

}
