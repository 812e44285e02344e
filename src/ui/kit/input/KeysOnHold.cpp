/*
 * Takes the selection from a field and watches the window's key presses, copying those that are
 * typing until Release replays them in order. The filter consumes nothing: it returns false
 * throughout, so the keys go on to their usual receiver.
 */
#include "ui/kit/input/KeysOnHold.h"

#include "host/app/Application.h"
#include "host/input/EventSystem.h"

#include <QKeyEvent>
#include <QQuickItem>

namespace Quorvane::Veltaro {
namespace {

/// What goes into a field as typed: text, and the keys that take it out again.
bool IsTyping(const QKeyEvent& event)
{
    // These carry control characters as text or none, so the test below would turn them away.
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return true;
    return !event.text().isEmpty()
        && std::ranges::none_of(event.text(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}

KeysOnHold::KeysOnHold(InputField& field)
    : _field(&field)
{
    if (EventSystem::Selected() == field.Object())
        EventSystem::SetSelected(nullptr);
    if (Application* app = Application::Current())
        app->Window().installEventFilter(this);
}

void KeysOnHold::Release()
{
    if (Application* app = Application::Current())
        app->Window().removeEventFilter(this);
    if (!_field)
        return;
    _field->Resume();
    // Read after Resume, because the keys are sent to whichever item has the focus by then.
    QQuickItem* editor = Application::Current() ? Application::Current()->Window().activeFocusItem() : nullptr;
    // The exchange empties the list, so a second Release does not type the keys again.
    for (const auto& [key, modifiers, text] : std::exchange(_kept, {})) {
        QKeyEvent typed(QEvent::KeyPress, key, modifiers, text);
        if (editor)
            QCoreApplication::sendEvent(editor, &typed);
    }
}

bool KeysOnHold::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !_field || InputField::BeingTyped())
        return false;
    if (const auto& key = static_cast<const QKeyEvent&>(*event); IsTyping(key))
        _kept.push_back({key.key(), key.modifiers(), key.text()});
    return false;
}

}
