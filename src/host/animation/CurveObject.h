#pragma once

#include "host/animation/AnimationCurve.h"

#include <QVariantList>

namespace Quorvane {

/// Base of what a template gives a curve: `keys: [[0, 0], [0.3, 1]]; postWrapMode: WrapMode.Loop`
///
/// A key is [time, value], [time, value, slope] or [time, value, slope in, slope out].
class CurveObject : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList keys READ Keys WRITE SetKeys)
    Q_PROPERTY(Quorvane::Wrap::WrapMode preWrapMode READ PreWrapMode WRITE SetPreWrapMode)
    Q_PROPERTY(Quorvane::Wrap::WrapMode postWrapMode READ PostWrapMode WRITE SetPostWrapMode)

public:
    using QObject::QObject;

    AnimationCurve Curve;

private:
    QVariantList Keys() const;
    void SetKeys(const QVariantList& keys);
    WrapMode PreWrapMode() const { return Curve.PreWrapMode; }
    void SetPreWrapMode(WrapMode mode) { Curve.PreWrapMode = mode; }
    WrapMode PostWrapMode() const { return Curve.PostWrapMode; }
    void SetPostWrapMode(WrapMode mode) { Curve.PostWrapMode = mode; }
};

}
