/*
 * Calculates both axes of the size delta, but writes only those that the current settings apply;
 * the other keeps the object's own number.
 */
#include "ui/framework/sizing/SizeDeltaSizer.h"

#include "host/layout/LayoutRebuilder.h"

namespace Quorvane::SveldUi {

void SizeDeltaSizer::Settings::Read(TemplateMap& map)
{
    map.Read("applyWidth", ApplyWidth);
    map.Read("applyHeight", ApplyHeight);
}

void SizeDeltaSizer::ApplySize()
{
    const Vector2 size = _delta.Calculate(this);
    const Vector2 old = Object()->SizeDelta();
    Object()->SetSizeDelta(
        {CurrentSettings().ApplyWidth ? size.x : old.x, CurrentSettings().ApplyHeight ? size.y : old.y});
    // A group that leaves its children their sizes must move the others.
    if (Object()->SizeDelta() != old)
        LayoutRebuilder::MarkForRebuild(Object());
}

// Authoring an axis also switches it on, but only in the fallback settings; the flags of single
// screen configurations are not touched here.
void SizeDeltaSizer::AuthorAxis(int axis, const QVariant& size)
{
    _delta.AuthorElement(axis, size);
    (axis == 0 ? _settings.Fallback.ApplyWidth : _settings.Fallback.ApplyHeight) = true;
}

}
