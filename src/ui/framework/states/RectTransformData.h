#pragma once

#include "host/values/Quaternion.h"
#include "ui/framework/resolution/SizeConfigCollection.h"
#include "ui/framework/resolution/TemplateMap.h"

namespace Quorvane {
class RectTransform;
}

namespace Quorvane::SveldUi {

/// A snapshot of a rectangle's layout values, to blend and to apply. A new one is all zero.
class RectTransformData : public IScreenConfigConnection {
public:
    RectTransformData() = default;
    explicit RectTransformData(const RectTransform& rect) { PullFromTransform(rect); }

    void PullFromTransform(const RectTransform& rect);
    void PushToTransform(RectTransform& rect) const;
    /// Takes a template's anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale and angle.
    void Read(TemplateMap& map);

    Quaternion Rotation() const { return _saveRotationAsEuler ? Quaternion::Euler(EulerAngles) : _rotation; }
    void SetRotation(Quaternion rotation);
    /// Whether EulerAngles or the quaternion is the rotation that counts.
    bool SaveRotationAsEuler() const { return _saveRotationAsEuler; }
    void SetSaveRotationAsEuler(bool asEuler) { _saveRotationAsEuler = asEuler; }

    Vector2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const { return AnchoredPosition + SizeDelta * (Vector2(1, 1) - Pivot); }
    void SetOffsetMax(Vector2 offset);

    /// Unless told, the result goes by its Euler angles when either side does.
    static RectTransformData Lerp(
        const RectTransformData& a, const RectTransformData& b, float t, std::optional<bool> eulerRotation = {});
    static RectTransformData LerpUnclamped(
        const RectTransformData& a, const RectTransformData& b, float t, std::optional<bool> eulerRotation = {});

    QString ToString() const;

    Vector3 LocalPosition;
    Vector2 AnchoredPosition;
    Vector2 SizeDelta;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector3 Scale;
    Vector3 EulerAngles;

private:
    Quaternion _rotation;
    bool _saveRotationAsEuler = false;
};

}
