/*
 * Turns the component's own callbacks into calls on listeners elsewhere in the scene. Each
 * callback picks one ILayoutChildDependency method, and CallForAffected invokes it on the listed
 * objects with this component's object as the argument.
 */
#pragma once

#include "host/layout/ILayoutController.h"
#include "ui/framework/layout/ObjectList.h"
#include "ui/framework/resolution/ILayoutChildDependency.h"

namespace Quorvane::SveldUi {

/// Reports what happens to its object to the ILayoutChildDependency components of other objects.
class SizeChangeTracker : public Component, public ILayoutController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant affectedObjects READ AuthoredObjects WRITE AuthorObjects)

public:
    ObjectList& AffectedObjects() { return _affectedObjects; }

    // The axis is ignored: a layout pass reports a size change without comparing the old and new
    // size.
    void SetLayout(int) override { OnRectChanged(); }

protected:
    void OnEnable() override { CallForAffected(&ILayoutChildDependency::ChildAddedOrEnabled); }
    void OnDisable() override { CallForAffected(&ILayoutChildDependency::ChildRemovedOrDisabled); }
    void OnParentChanged() override { CallForAffected(&ILayoutChildDependency::ChildRemovedOrDisabled); }
    void OnRectChanged() override { CallForAffected(&ILayoutChildDependency::ChildSizeChanged); }

private:
    QVariant AuthoredObjects() const { return _affectedObjects.Authored(); }
    void AuthorObjects(const QVariant& objects) { _affectedObjects.Author(objects); }
    void CallForAffected(void (ILayoutChildDependency::*function)(SceneObject*));

    ObjectList _affectedObjects;
    // True while listeners are being called, which keeps a report from setting off another one.
    bool _isNotifying = false;
};

}
