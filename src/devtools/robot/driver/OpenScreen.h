#pragma once

#include "host/scene/SceneObject.h"

namespace Quorvane {
class TextGraphic;
}

namespace Quorvane::Veltaro {

/// A layout that is on the display, as a participant sees it. One that is fading out no longer counts.
struct OpenScreen {
    /// From the front to the back.
    static std::vector<OpenScreen> All();
    /// The frontmost one that is neither a notification nor the background.
    static std::optional<OpenScreen> Top();
    /// Whether a layer is in a transition, during which it takes no input.
    static bool IsAnyMoving();

    /// Whether the object is switched on and not faded out. It may still be covered, or scrolled out of sight.
    static bool IsShown(const SceneObject& object);
    /// Without tags and emoji. Empty for a text that is not shown.
    static QString WordingOf(const TextGraphic& text);
    /// In reading order.
    static QStringList TextsOf(const SceneObject& object);

    bool IsOpen() const;
    QStringList Texts() const { return root ? TextsOf(*root) : QStringList(); }
    /// What tells it from other screens: its template and its texts, less their digits, which may be counting.
    QString Signature() const;
    QString ToString() const;

    QString layer;
    QString templateId;
    Ref<SceneObject> root;
};

}
