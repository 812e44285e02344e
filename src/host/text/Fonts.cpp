/*
 * Builds a font from one text family with the emoji family as fallback; pixel sizes below 1 become
 * 1, since QFont rejects zero and less.
 */
#include "host/text/Fonts.h"

#include <algorithm>

namespace Quorvane::Fonts {

QFont Get(int pixelSize, int weight, bool italic)
{
    static const QStringList families{"Inter", EmojiFamily};
    QFont font(families, -1, std::clamp<int>(weight, QFont::Thin, QFont::Black), italic);
    font.setPixelSize(std::max(pixelSize, 1));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}
