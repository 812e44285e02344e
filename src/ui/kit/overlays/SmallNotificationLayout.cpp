/*
 * Writes a text and an emoji into the notification's contents and creates the layout only when it
 * is not in the scene, so repeated calls update the one on show.
 */
#include "ui/kit/overlays/SmallNotificationLayout.h"

#include "app/text/Emojis.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::SmallNotification.Content;

}

SmallNotificationLayout::SmallNotificationLayout()
    : LayoutWrapperBase(Globals::Layouts::SmallNotification, Globals::Tags::LayoutParent.Notifications)
    , _text(Layout()->GetContent(Parts.Text))
    , _icon(Layout()->GetContent(Parts.Sprite))
    , _parent(Layout()->GetContent(Parts.SmallNotification))
{
}

void SmallNotificationLayout::ShowNotification(const QString& text, Emoji emoji)
{
    _text->SetValueOverride(Parts.Text.Value.Text, text);
    _icon->SetValueOverride(Parts.Sprite.Value.Text, Emojis::Get(emoji));
    if (!Layout()->IsInScene())
        Create(true);
}

void SmallNotificationLayout::SetAlpha(float alpha)
{
    _parent->SetValueOverride(Parts.SmallNotification.Value.Alpha, alpha);
    AlphaChanged()(alpha);
}

// One signal serves all instances, so a listener can connect before a notification exists, but it
// is not told which one changed.
Signal<float>& SmallNotificationLayout::AlphaChanged()
{
    static Signal<float> changed;
    return changed;
}

}
