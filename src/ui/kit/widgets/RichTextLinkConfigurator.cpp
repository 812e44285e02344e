/*
 * Finds the links of a rich text, writes a colour tag into each and passes clicks on to them.
 * FindLinks fills the list of links, whose positions match those in the text; a click is turned
 * into such a position and fires that link's signal. Handlers therefore have to be connected after
 * the search, best in its callback.
 */
#include "ui/kit/widgets/RichTextLinkConfigurator.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

/// Only what stands between the link's own tags changes: its words may also be its id, or occur elsewhere.
QString WithLinkColor(QString source, int index, Color color)
{
    // Group 1 is a colour tag right behind the link's opening tag, if there is one. Group 2 is the
    // link's words, up to its closing tag, the next link or the end of the text.
    static const QRegularExpression link(R"(<link\b[^<>]*>(<#[0-9a-f]{6,8}>)?(.*?)(?=</link>|<link\b|\z))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The name has no alpha: the colour (66, 72, 200) gives "<#4248C8>".
    const QString tag = "<" + QColor(color).name().toUpper() + ">";
    for (const QRegularExpressionMatch& match : link.globalMatch(source)) {
        if (index-- != 0)
            continue;
        // A link coloured before has its "</color>" already, so only the opening tag is exchanged
        // and repeated calls do not pile up tags.
        if (match.hasCaptured(1))
            return source.replace(match.capturedStart(1), match.capturedLength(1), tag);
        // The end goes in first, since inserting at the start would shift it. "<link=a>go</link>"
        // becomes "<link=a><#4248C8>go</color></link>".
        return source.insert(match.capturedEnd(2), "</color>").insert(match.capturedStart(2), tag);
    }
    return source;
}

}

InlineLink::InlineLink(RichText* text, int index, Color color)
    : _text(text)
    , _index(index)
    , _info(text->Links().at(index))
{
    SetColor(color);
}

void InlineLink::SetColor(Color color)
{
    _color = color;
    if (_text)
        _text->SetText(WithLinkColor(_text->Text(), _index, color));
}

void RichTextLinkConfigurator::SetLinkTextColor(Color color)
{
    _linkTextColor = color;
    for (const auto& link : _links) {
        if (link)
            link->SetColor(color);
    }
}

void RichTextLinkConfigurator::OnPointerClick(PointerEventData& pointer)
{
    if (!_text)
        return;
    const std::optional<int> index = _searchMethod == LinkSearchMethod::Nearest
        ? _text->FindNearestLink(pointer.position)
        : _text->FindIntersectingLink(pointer.position);
    // The slot is missing before the first search and null beyond its limit; such clicks are
    // ignored.
    if (index && *index < std::ssize(_links) && _links[*index])
        _links[*index]->OnClick()();
}

void RichTextLinkConfigurator::OnCreate()
{
    _text = Object()->GetComponent<RichText>();
    if (_text)
        _text->SetRaycastTarget(true);
}

Routine RichTextLinkConfigurator::FindLinks(int limit, Action callback)
{
    co_await NextFrame();
    // Drops the links of an earlier search, along with the handlers connected to them unless
    // someone else holds the link. The list is as long as the text has links, whatever the limit:
    // with three links and a limit of 1 it holds one link and two nulls.
    _links.assign(_text ? _text->Links().size() : 0, nullptr);
    for (int index = 0; index < limit && index < std::ssize(_links); ++index)
        _links[index] = std::make_shared<InlineLink>(_text, index, _linkTextColor);
    // Runs even if no text or no link was found, so the callback has to check Links() before it
    // uses a slot.
    if (callback)
        callback();
}

}
