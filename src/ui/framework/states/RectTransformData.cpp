/*
 * Holds a snapshot of an object's placement that can be pulled, read from a template, blended and
 * pushed back. The rotation is held twice, as Euler angles and as a quaternion, and
 * _saveRotationAsEuler decides which of them reaches the object. Offsets are converted into size
 * delta and anchored position when set.
 */
#include "ui/framework/states/RectTransformData.h"

#include "host/scene/RectTransform.h"
#include "host/values/Format.h"
#include "host/values/Mathf.h"

namespace Quorvane::SveldUi {

void RectTransformData::PullFromTransform(const RectTransform& rect)
{
    LocalPosition = {rect.LocalPosition().x, rect.LocalPosition().y, 0};
    AnchorMin = rect.AnchorMin();
    AnchorMax = rect.AnchorMax();
    Pivot = rect.Pivot();
    AnchoredPosition = rect.AnchoredPosition();
    SizeDelta = rect.SizeDelta();
    Scale = rect.LocalScale();
    EulerAngles = {0, 0, rect.Angle()};
    _rotation = Quaternion::Euler(EulerAngles);
}

void RectTransformData::PushToTransform(RectTransform& rect) const
{
    // The scene is flat, so the anchored position decides all of the local position.
    rect.SetPivot(Pivot);
    rect.SetPlacement(AnchorMin, AnchorMax, AnchoredPosition, SizeDelta);
    rect.SetLocalScale(Scale);
    // Euler angles can hold more than a full turn, such as 720, which a quaternion cannot tell
    // from 0.
    rect.SetAngle(_saveRotationAsEuler ? EulerAngles.z : _rotation.EulerAngles().z);
}

void RectTransformData::Read(TemplateMap& map)
{
    map.Read("anchorMin", AnchorMin);
    map.Read("anchorMax", AnchorMax);
    map.Read("pivot", Pivot);
    map.Read("anchoredPosition", AnchoredPosition);
    map.Read("sizeDelta", SizeDelta);
    // Templates give two numbers, and z becomes 1. Without the key, the scale already held stays.
    if (Vector2 scale; map.Read("scale", scale))
        Scale = {scale.x, scale.y, 1};
    // The quaternion must follow the new angle, or a push that uses it would still apply the old
    // one.
    if (map.Read("angle", EulerAngles.z))
        _rotation = Quaternion::Euler(EulerAngles);
}

void RectTransformData::SetRotation(Quaternion rotation)
{
    _rotation = rotation;
    // Without the flag, EulerAngles keeps its former value.
    if (_saveRotationAsEuler)
        EulerAngles = rotation.EulerAngles();
}

void RectTransformData::SetOffsetMin(Vector2 offset)
{
    // The upper right corner stays in place. With pivot 0.5, size 100 and position 0, moving the
    // minimum from -50 to -40 gives size 90 and position 5, so the maximum is still 50.
    const Vector2 shift = offset - OffsetMin();
    SizeDelta -= shift;
    AnchoredPosition += shift * (Vector2(1, 1) - Pivot);
}

void RectTransformData::SetOffsetMax(Vector2 offset)
{
    // Here the lower left corner stays; at pivot 0 only the size changes.
    const Vector2 shift = offset - OffsetMax();
    SizeDelta += shift;
    AnchoredPosition += shift * Pivot;
}

RectTransformData RectTransformData::Lerp(
    const RectTransformData& a, const RectTransformData& b, float t, std::optional<bool> eulerRotation)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t), eulerRotation);
}

// A share beyond 0 to 1 overshoots on purpose of the curve: 1.2 between 0 and 100 gives 120.
RectTransformData RectTransformData::LerpUnclamped(
    const RectTransformData& a, const RectTransformData& b, float t, std::optional<bool> eulerRotation)
{
    RectTransformData blend;
    for (const auto field : {&RectTransformData::AnchoredPosition, &RectTransformData::SizeDelta,
             &RectTransformData::AnchorMin, &RectTransformData::AnchorMax, &RectTransformData::Pivot})
        blend.*field = Mathf::LerpUnclamped(a.*field, b.*field, t);
    for (const auto field :
        {&RectTransformData::LocalPosition, &RectTransformData::Scale, &RectTransformData::EulerAngles})
        blend.*field = Mathf::LerpUnclamped(a.*field, b.*field, t);
    blend._rotation = Quaternion::LerpUnclamped(a.Rotation(), b.Rotation(), t);
    // The caller's choice comes first; otherwise one end that uses Euler angles is enough to make
    // the blend use them.
    blend._saveRotationAsEuler = eulerRotation.value_or(a._saveRotationAsEuler || b._saveRotationAsEuler);
    return blend;
}

QString RectTransformData::ToString() const
{
    return Format("RectTransformData: sizeDelta {{{0}, {1}}} - anchoredPosition {{{2}, {3}}}", SizeDelta.x, SizeDelta.y,
        AnchoredPosition.x, AnchoredPosition.y);
}

}
