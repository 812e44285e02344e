#pragma once

#include "host/core/Signal.h"
#include "host/input/Handlers.h"
#include "host/text/RichText.h"

namespace Quorvane::Veltaro {

/// One link of a rich text, with its colour and what a click on it does.
class InlineLink {
public:
    InlineLink(RichText* text, int index, Color color);

    const TextLink& Info() const { return _info; }
    Signal<>& OnClick() { return _onClick; }
    Color GetColor() const { return _color; }
    /// Writes a colour tag into the text.
    void SetColor(Color color);

private:
    Ref<RichText> _text;
    int _index;
    TextLink _info;
    Color _color;
    Signal<> _onClick;
};

/// Colours the links of the rich text on its object, and makes them clickable.
class RichTextLinkConfigurator : public Component, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor linkTextColor READ LinkTextColor WRITE SetLinkTextColor)
    Q_PROPERTY(LinkSearchMethod searchMethod MEMBER _searchMethod)

public:
    enum class LinkSearchMethod { Nearest, Intersecting };
    Q_ENUM(LinkSearchMethod)

    /// Both look at the text a frame later. The first leaves the slots of all further links null.
    void FindFirstLinkAsync(Action callback) { StartRoutine(FindLinks(1, std::move(callback))); }
    void FindLinksAsync(Action callback) { StartRoutine(FindLinks(INT_MAX, std::move(callback))); }
    const std::vector<std::shared_ptr<InlineLink>>& Links() const { return _links; }

    Color LinkTextColor() const { return _linkTextColor; }
    void SetLinkTextColor(Color color);

    void OnPointerClick(PointerEventData& pointer) override;

protected:
    void OnCreate() override;

private:
    Routine FindLinks(int limit, Action callback);

    Ref<RichText> _text;
    std::vector<std::shared_ptr<InlineLink>> _links;
    Color _linkTextColor = QColor(66, 72, 200);
    LinkSearchMethod _searchMethod = LinkSearchMethod::Nearest;
};

}
