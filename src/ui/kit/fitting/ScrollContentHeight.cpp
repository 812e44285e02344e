/*
 * Works in two steps: PreferredSize asks for the height with whole gaps, and SetLayout then shares
 * out among the gaps what the view did not get. A change of the content's height marks the layout
 * dirty, so that both run again.
 */
#include "ui/kit/fitting/ScrollContentHeight.h"

#include "ui/kit/fitting/GapHeight.h"

#include <algorithm>

namespace Quorvane::Veltaro {
namespace {

/// Rounding leaves a content a fraction of a pixel taller than its view without cutting anything.
constexpr float UnseenPixels = 0.5f;

}

void ScrollContentHeight::OnCreate()
{
    if (_content)
        connect(_content, &QQuickItem::heightChanged, this, &LayoutBehaviour::MarkLayoutDirty);
}

std::vector<GapHeight*> ScrollContentHeight::Gaps() const
{
    std::vector<GapHeight*> gaps = _content->GetComponentsInChildren<GapHeight>();
    std::erase_if(gaps,
        [this](const GapHeight* gap) { return gap->Object()->GetComponentInParent<ScrollContentHeight>() != this; });
    return gaps;
}

float ScrollContentHeight::PreferredSize(int axis) const
{
    if (axis != 1 || !_content)
        return -1;
    // The content's height already lacks what the gaps gave. With a gap of 100 shown at 60, a
    // content of 460 still asks for 500; otherwise the request would shrink along with the gaps.
    float given = 0;
    for (const GapHeight* gap : Gaps())
        given += gap->FullHeight() - gap->Height();
    return _content->Size().y + given;
}

void ScrollContentHeight::SetLayout(int axis)
{
    if (axis != 1 || !_content || !_content->Parent())
        return;
    std::vector<GapHeight*> gaps = Gaps();
    float room = 0;
    for (const GapHeight* gap : gaps)
        room += gap->FullHeight();
    float excess = PreferredSize(1) - _content->Parent()->Size().y;
    // Either it all fits, or it would not fit even without gaps.
    if (excess <= UnseenPixels || excess >= room) {
        for (GapHeight* gap : gaps)
            gap->SetShare(1);
        return;
    }
    // Those that would keep less than their least share give way whole, each the largest first, until the others keep
    // enough.
    std::ranges::sort(gaps, std::ranges::greater(), &GapHeight::LeastShare);
    for (auto each = gaps.begin(); each != gaps.end(); ++each) {
        GapHeight* gap = *each;
        // Say 50 are missing, with gaps of 60 and 40 whose least shares are 0.6 and 0. Both would
        // keep 0.5, too little for the first, so it gives its 60, and the second stays whole.
        if (excess > UnseenPixels && gap->LeastShare() > 1 - excess / room) {
            gap->SetShare(0);
            excess -= gap->FullHeight();
            room -= gap->FullHeight();
            continue;
        }
        // The rest have no higher least share, so this one suits them all. The room is still
        // greater than the excess, since both fell by the same amounts, so it is not 0 in the
        // division.
        const float share = excess <= UnseenPixels ? 1 : 1 - excess / room;
        for (; each != gaps.end(); ++each)
            (*each)->SetShare(share);
        return;
    }
}

}
