#pragma once

#include "host/controls/Selectable.h"
#include "host/core/Signal.h"
#include "host/text/TextGraphic.h"

#include <QQmlComponent>

namespace Quorvane {

/// Shows one of its options, and on a click a list to choose another from. Its texts can be plain or rich.
///
/// The list is placed as if it were the dropdown's child, and shown in front of everything. The items go into the
/// content of its scroll view, or else into the list itself; each holds a toggle and a text.
class Dropdown : public Selectable, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions)
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(Quorvane::TextGraphic* caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QQmlComponent* listTemplate MEMBER _listTemplate)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _itemTemplate)

public:
    const QStringList& Options() const { return _options; }
    void SetOptions(const QStringList& options);
    /// An index into the options.
    int Value() const { return std::max(0, std::min(_value, static_cast<int>(_options.size()) - 1)); }
    void SetValue(int index);
    Signal<int>& OnValueChanged() { return _valueChanged; }

    TextGraphic* Caption() const { return _caption; }
    void SetCaption(TextGraphic* caption);

    bool IsExpanded() const { return _blocker != nullptr; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData&) override { Show(); }

protected:
    virtual void OnCreatingList() { }
    virtual void OnDestroyingList() { }

    void OnDisable() override;

private:
    void AddItem(int index, SceneObject* parent);
    void ShowCaption();

    Signal<int> _valueChanged;
    QStringList _options;
    Ref<TextGraphic> _caption;
    QQmlComponent* _listTemplate = nullptr;
    QQmlComponent* _itemTemplate = nullptr;
    /// Covers the screen and holds the list.
    Ref<SceneObject> _blocker;
    int _value = 0;
};

}
