/*
 * Describes the scene to Qt's accessibility layer as a flat tree: the window, and under it the
 * controls. Qt calls Create for an object it wants to describe, and gets a wrapper for a control
 * or for the window. The wrappers hold no state of their own, so what they report is read from the
 * live objects at the time of the call. A press travels the other way, as touch input through the
 * event system.
 */
#include "host/controls/Accessibility.h"

#include "host/controls/Scrollbar.h"
#include "host/controls/Slider.h"
#include "host/controls/Toggle.h"
#include "host/fields/InputField.h"
#include "host/input/EventSystem.h"
#include "host/scene/Scene.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QQuickWindow>

namespace Quorvane::Accessibility {
namespace {

// Create makes this only for a Selectable, which is what lets Control() cast without a check.
// Nested controls are siblings here, so a control has no children.
class AccessibleControl : public QAccessibleObject, public QAccessibleActionInterface {
public:
    using QAccessibleObject::QAccessibleObject;

    // The order matters: Control() may be dereferenced only once object() is known to exist. The
    // other methods don't repeat these checks and count on a valid interface.
    bool isValid() const override { return object() && Control().IsAlive() && window(); }
    QWindow* window() const override { return Control().Object()->window(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QRect rect() const override
    {
        // Assistive technology wants screen coordinates. An item at (20, 30) in a window whose
        // origin is at (200, 100) is reported at (220, 130).
        const SceneObject* item = Control().Object();
        return item->mapRectToScene(item->boundingRect()).toRect().translated(window()->mapToGlobal(QPoint()));
    }

    QString text(QAccessible::Text kind) const override
    {
        if (const auto* track = As<TrackControl>(); track && kind == QAccessible::Value)
            return ToText(track->Value());
        return kind == QAccessible::Name ? Control().AccessibleName() : QString();
    }

    QAccessible::Role role() const override
    {
        // The broader type is tested before the narrower one: a track that is not a slider is a
        // scroll bar. What matches nothing, such as a dropdown, is a button.
        if (As<Toggle>())
            return As<Toggle>()->Group() ? QAccessible::RadioButton : QAccessible::CheckBox;
        if (As<TrackControl>())
            return As<Slider>() ? QAccessible::Slider : QAccessible::ScrollBar;
        return As<InputField>() ? QAccessible::EditableText : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = !Control().IsInteractable();
        state.focused = EventSystem::Selected() == Control().Object();
        state.checkable = As<Toggle>() != nullptr;
        state.checked = As<Toggle>() && As<Toggle>()->IsOn();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the action interface is the second base: a void pointer made
        // from plain `this` would point at the wrong part of the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // A track offers no press, and since doAction looks the name up here, it ignores one as well.
    QStringList actionNames() const override { return As<TrackControl>() ? QStringList() : QStringList(pressAction()); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    /// As a tap, so that whatever covers the control stops this too.
    void doAction(const QString& action) override
    {
        SceneObject* target = Control().Object();
        const Vector2 center = target->LocalToWorld(target->LocalRect().Center());
        const SceneObject* hit = EventSystem::Raycast(center);
        // The hit may be a part of the control, such as the label in the middle of a button.
        if (!actionNames().contains(action) || (hit != target && !target->isAncestorOf(hit)))
            return;
        // The position was worked out beforehand, so the release does not depend on what the press
        // did to the control.
        for (const auto kind : {PointerInput::Kind::Press, PointerInput::Kind::Release})
            EventSystem::Deliver({.kind = kind, .position = center, .isTouch = true});
    }

private:
    Selectable& Control() const { return *static_cast<Selectable*>(object()); }

    template <class T>
    const T* As() const
    {
        return qobject_cast<T*>(object());
    }
};

// Takes the place of Qt Quick's own description of the window. The list of controls is gathered
// anew in each call, so an index holds only as long as the scene's controls stay the same.
class AccessibleWindow : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QWindow* window() const override { return static_cast<QWindow*>(object()); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QRect rect() const override { return window()->geometry(); }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? window()->title() : ""; }

    int childCount() const override { return static_cast<int>(Controls().size()); }
    QAccessibleInterface* child(int index) const override
    {
        // An index out of range gives a null object, and so a null interface.
        return QAccessible::queryAccessibleInterface(Controls().value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Controls().indexOf(child->object())) : -1;
    }

private:
    static QObjectList Controls()
    {
        const auto controls = Scene::FindComponents<Selectable>();
        return {controls.begin(), controls.end()};
    }
};

// Qt asks with the name of the object's class and then with those of its base classes, so a Button
// or a Toggle arrives here as a Selectable too. Null leaves the object to the other factories.
QAccessibleInterface* Create(const QString& className, QObject* object)
{
    if (className == Selectable::staticMetaObject.className())
        return new AccessibleControl(object);
    return className == QQuickWindow::staticMetaObject.className() ? new AccessibleWindow(object) : nullptr;
}

}

void Install()
{
    // The last one installed is asked first, so this one comes before that of Qt Quick.
    QAccessible::installFactory(Create);
}

}
