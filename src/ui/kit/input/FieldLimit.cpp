/*
 * Limits a field's length and writes a notice into the content above it, once straight away and
 * again whenever the text changes.
 */
#include "ui/kit/input/FieldLimit.h"

#include "app/localization/Loca.h"
#include "app/text/TextPlaceholders.h"
#include "ui/framework/templates/Content.h"

namespace Quorvane::Veltaro::FieldLimit {
namespace {

void Say(ContentData& content, const QString& text, int limit)
{
    // With a limit of 10, a text of 9 characters clears the notice and one of 10 sets it.
    const QString said = text.size() < limit
        ? QString()
        : TextPlaceholders::Solve(Loca::Get("field_limit_reached").ToString(), {{"%count%", QString::number(limit)}});
    content.SetValueOverride("FeedbackText", said);
}

}

void Apply(InputField& field, int limit)
{
    field.SetCharacterLimit(limit);
    const Content* holder = field.Object()->GetComponentInParent<Content>();
    // Without content data the limit still holds, but there is no notice.
    if (!holder || !holder->Data())
        return;
    ContentData* content = holder->Data().get();
    Say(*content, field.Text(), limit);
    field.ValueChanged().Connect(content, [content, limit](const QString& text) { Say(*content, text, limit); });
}

}
