#pragma once

#include "ui/framework/appliers/ValueApplier.h"

namespace Quorvane::Veltaro {

/// Changes the authored sizes of the components on the target's object. Values are for the reference screen.
class SveldValueApplier : public ValueApplier {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PaddingDirections { Left, Right, Top, Bottom };
    Q_ENUM(PaddingDirections)

    /// Of a SizeDeltaSizer, or else the preferred size of a SveldLayoutElement.
    Q_INVOKABLE void SetOptimizedWidth(float value) { SetOptimizedSize(0, value); }
    Q_INVOKABLE void SetOptimizedHeight(float value) { SetOptimizedSize(1, value); }
    /// The target itself must be a SveldRichText.
    Q_INVOKABLE void SetOptimizedFontSize(float fontSize);

    /// Of a SveldAxisAlignedLayoutGroup. Padding is rounded to whole numbers.
    Q_INVOKABLE void SetOptimizedSpacing(float value);
    Q_INVOKABLE void SetOptimizedPadding(float value, PaddingDirections direction);
    Q_INVOKABLE void SetOptimizedPaddingLeft(float value) { SetOptimizedPadding(value, PaddingDirections::Left); }
    Q_INVOKABLE void SetOptimizedPaddingRight(float value) { SetOptimizedPadding(value, PaddingDirections::Right); }
    Q_INVOKABLE void SetOptimizedPaddingTop(float value) { SetOptimizedPadding(value, PaddingDirections::Top); }
    Q_INVOKABLE void SetOptimizedPaddingBottom(float value) { SetOptimizedPadding(value, PaddingDirections::Bottom); }

private:
    template <class T>
    T* BesideTarget()
    {
        return TargetsObject() ? TargetsObject()->GetComponent<T>() : nullptr;
    }

    void SetOptimizedSize(int axis, float value);
    void WarnNotImplemented(const char* what);
};

}
