#pragma once

#include "host/text/TextGraphic.h"

namespace Quorvane {

/// Text with the tags of RichTextTags.
class RichText : public TextGraphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tintSprites READ TintsSprites WRITE SetTintSprites)

public:
    /// Whether icons that have a colour of their own take the text's colour in its place.
    bool TintsSprites() const { return _tintsSprites; }
    void SetTintSprites(bool tints) { ChangeLook(_tintsSprites, tints); }

    /// Of the present text, also before it is drawn.
    const std::vector<TextLink>& Links() const { return Styled().links; }
    /// Both give an index into Links().
    std::optional<int> FindIntersectingLink(Vector2 worldPoint) const { return FindLink(worldPoint, 0); }
    std::optional<int> FindNearestLink(Vector2 worldPoint) const { return FindLink(worldPoint, INFINITY); }

    /// Where characters of ShownText() are drawn, in the object's local points: at least one rectangle a line.
    std::vector<Rect> CharacterRects(int start, int length) const;

protected:
    StyledText Style(const QString& text) const override;
    TextPicture Picture() const override;

private:
    std::optional<int> FindLink(Vector2 worldPoint, float maxDistance) const;

    bool _tintsSprites = false;
};

}
