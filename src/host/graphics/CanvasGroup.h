#pragma once

#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"

namespace Quorvane {

/// Fades its object with all that is below it, and can take that branch out of the pointers' reach.
class CanvasGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float alpha READ Alpha WRITE SetAlpha)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable)
    Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts WRITE SetBlocksRaycasts)

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// While false, the controls below are disabled.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// While false, pointers pass through the graphics below.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// Whether every enabled group on the object and above it agrees.
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);
    /// Raised with a group's object when AllowsInteraction may have changed for that branch.
    static Signal<SceneObject*>& InteractionChanged();

protected:
    void OnEnable() override { TakeEffect(_alpha); }
    void OnDisable() override { TakeEffect(1); }

private:
    void TakeEffect(float alpha);
    static bool AllAgree(const SceneObject* object, bool CanvasGroup::*flag);

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}
