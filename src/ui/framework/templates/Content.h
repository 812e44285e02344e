#pragma once

#include "ui/framework/templates/ContainerBase.h"
#include "ui/framework/templates/ContentData.h"
#include "ui/framework/templates/ValueOverrideEvent.h"

#include <QQmlListProperty>

namespace Quorvane::SveldLayout {

/// The scene side of a ContentData. The `Value`s declared inside it are its value names.
class Content : public ContainerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quorvane::SveldLayout::ValueCall> values READ Values)
    Q_CLASSINFO("DefaultProperty", "values")

public:
    /// Null in a template, and where a layout uses a content's look without naming it.
    const ContentDataPtr& Data() const { return _data; }
    ValueOverrideEvent& OverriddenValues() { return _overriddenValues; }
    QQmlListProperty<ValueCall> Values() { return {this, &_overriddenValues.Calls()}; }

    void Initialize(ContentDataPtr data);

private:
    void ApplyInteraction(bool isInteractible);
    void AddEvent(const EventTriggerEntryPtr& entry);
    void ClearEvents(std::optional<EventTriggerType> type);
    EventTrigger& Trigger();

    ContentDataPtr _data;
    ValueOverrideEvent _overriddenValues;
    Ref<EventTrigger> _trigger;
};

}
