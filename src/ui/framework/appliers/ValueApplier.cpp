/*
 * Applies plain values from templates to a target component or its scene object. Colour, alpha,
 * text and alignment need a target of a fitting type, whereas anchors and sibling index go through
 * the target's object. Pivot, size and anchored position change the applier's own object, whatever
 * the target is.
 */
#include "ui/framework/appliers/ValueApplier.h"

#include "host/core/HostLog.h"
#include "host/layout/LayoutRebuilder.h"
#include "host/text/RichText.h"

namespace Quorvane::SveldLayout {

void ValueApplier::SetTarget(Component* target)
{
    _targetObject = target;
    // Kept apart from the reference so that a target whose Ref later yields null gives null from
    // Target(), not the applier. Setting null brings the applier back.
    _hasTarget = target != nullptr;
}

Color ValueApplier::ParseColor(const QString& input)
{
    const QString digits = input.startsWith('#') ? input.sliced(1) : input;
    if (digits.size() != 6 && digits.size() != 8)
        return Color::Magenta();
    // Qt skips what is no hexadecimal digit, so the way back tells whether all of them were.
    const QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    // For "#FF00ZZ" the bytes turn back into "ff00", which differs from "ff00zz". Only this case
    // is logged; a wrong length gives magenta silently.
    if (bytes.toHex() != digits.toLatin1().toLower()) {
        HostLog::Error(Format("Could not parse string '{0}' to Color.", input));
        return Color::Magenta();
    }
    // The cast to uchar matters where char is signed: FF would otherwise read as -1 instead of
    // 255, which maps to 1.
    const auto channel = [&bytes](int index) { return static_cast<float>(static_cast<uchar>(bytes[index])) / 255; };
    return {channel(0), channel(1), channel(2), bytes.size() == 4 ? channel(3) : 1};
}

void ValueApplier::SetAlpha(float alpha)
{
    if (auto* graphic = qobject_cast<Graphic*>(Target()))
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
    else
        HostLog::Error(ToString() + ": only graphic components support alpha changes.");
}

void ValueApplier::SetColor(const QString& hexcode)
{
    // An empty string keeps the current colour; ParseColor would turn it into magenta.
    if (hexcode.isEmpty())
        return;
    if (auto* graphic = qobject_cast<Graphic*>(Target()))
        graphic->SetColor(ParseColor(hexcode));
    else
        HostLog::Error(ToString() + ": only graphic components support colour changes.");
}

void ValueApplier::SetText(const QString& text)
{
    // Checked first because setProperty would add a dynamic property to an object that declares no
    // "text".
    if (Component* target = Target(); target && target->metaObject()->indexOfProperty("text") >= 0)
        target->setProperty("text", text);
}

void ValueApplier::SetHorizontalAlignment(const QString& keyword)
{
    static const QStringList plainKeywords{"left", "center", "middle", "right"};
    auto* text = qobject_cast<TextGraphic*>(Target());
    const auto alignment = ParseHorizontalAlignment(keyword);
    // Text that is no RichText takes just the four plain keywords, in any case; other keywords
    // leave its alignment unchanged.
    if (text && alignment && (qobject_cast<RichText*>(text) || plainKeywords.contains(keyword, Qt::CaseInsensitive)))
        text->SetHorizontalAlignment(*alignment);
}

void ValueApplier::SetSiblingIndex(int index)
{
    if (SceneObject* object = TargetsObject())
        object->SetSiblingIndex(index);
}

void ValueApplier::SetAnchoredPositionX(float value)
{
    Object()->SetAnchoredPosition({value, Object()->AnchoredPosition().y});
}

void ValueApplier::SetAnchoredPositionY(float value)
{
    Object()->SetAnchoredPosition({Object()->AnchoredPosition().x, value});
}

void ValueApplier::SetAnchors(int axis, std::optional<float> min, std::optional<float> max)
{
    SceneObject* object = TargetsObject();
    if (!object)
        return;
    Vector2 anchorMin = object->AnchorMin();
    Vector2 anchorMax = object->AnchorMax();
    // A bound that was not given keeps its value: a minimum of 0.2 on anchors 0 to 1 gives 0.2 to
    // 1.
    anchorMin[axis] = min.value_or(anchorMin[axis]);
    anchorMax[axis] = max.value_or(anchorMax[axis]);
    object->SetPlacement(anchorMin, anchorMax, object->AnchoredPosition(), object->SizeDelta());
}

void ValueApplier::Resize(Vector2 sizeDelta)
{
    Object()->SetSizeDelta(sizeDelta);
    LayoutRebuilder::MarkForRebuild(Object());
}

}
