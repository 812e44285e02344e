/*
 * Sums the children's sizes along the orientation, takes the largest across it, and then gives
 * each child a slot. _childSizes holds only the axis measured last and matches Items() by index,
 * so an axis must be placed before the other one is measured.
 */
#include "host/layout/HorizontalOrVerticalLayoutGroup.h"

#include "host/values/Mathf.h"

namespace Quorvane {

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis)
{
    axis == static_cast<int>(_orientation) ? PlaceAlong(axis) : PlaceAcross(axis);
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::MeasureChildren(int axis)
{
    _childSizes.clear();
    Sizes total;
    for (const SceneObject* child : Items()) {
        const float gap = _childSizes.empty() ? 0 : _spacing;
        const Sizes own = _childSizes.emplace_back(MeasureChild(child, axis));
        if (axis == static_cast<int>(_orientation)) {
            total = {total.min + gap + own.min, total.preferred + gap + own.preferred, total.flexible + own.flexible};
        } else {
            total = {std::max(total.min, own.min), std::max(total.preferred, own.preferred),
                std::max(total.flexible, own.flexible)};
        }
    }
    return total;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::MeasureChild(const SceneObject* child, int axis) const
{
    const float ownSize = child->SizeDelta()[axis];
    // A child that keeps its own size cannot shrink, so that size is both its minimum and its
    // preferred one.
    Sizes sizes = _controlsSize[axis] ? LayoutUtility::GetSizes(child, axis) : Sizes{ownSize, ownSize, 0};
    if (_forcesExpand[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis)
{
    const float size = Object()->Size()[axis];
    const float surplus = std::max(size - PreferredSize(axis), 0.0f);
    // A surplus of 100 over flexible shares of 1 and 3 gives 25 a share, so the children gain 25
    // and 75.
    const float perShare = FlexibleSize(axis) > 0 ? surplus / FlexibleSize(axis) : 0;
    // With a minimum of 60, a preferred size of 160 and a size of 100 this is 0.4, so a child
    // between 20 and 60 gets 36.
    const float towardsPreferred = Mathf::InverseLerp(MinSize(axis), PreferredSize(axis), size);

    // Flexible children use up the surplus; without them it is left over for the alignment to
    // divide.
    float offset = StartOffset(axis, InnerSize(axis) - (FlexibleSize(axis) > 0 ? 0 : surplus));
    for (size_t index = 0; index < _childSizes.size(); ++index) {
        const Sizes child = _childSizes[index];
        const float slot = std::lerp(child.min, child.preferred, towardsPreferred) + child.flexible * perShare;
        PlaceInSlot(index, axis, offset, slot);
        offset += slot + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis)
{
    const float room = InnerSize(axis);
    for (size_t index = 0; index < _childSizes.size(); ++index) {
        const Sizes child = _childSizes[index];
        // A flexible child fills the room and another stops at its preferred size, but neither
        // goes below its minimum, even if it then overflows.
        const float slot = Mathf::Clamp(room, child.min, child.flexible > 0 ? room : child.preferred);
        PlaceInSlot(index, axis, StartOffset(axis, slot), slot);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceInSlot(size_t index, int axis, float offset, float slot)
{
    SceneObject* child = Items()[index];
    // An item may be null by now. Its slot still counts, so the others keep their places.
    const float size = _controlsSize[axis] || !child ? slot : child->SizeDelta()[axis];
    Place(child, axis, offset + (slot - size) * AlignmentOnAxis(ChildAlignment(), axis), size);
}

}
