#pragma once

#include <QFont>

/// The app's one typeface.
namespace Quorvane::Fonts {

inline constexpr char EmojiFamily[] = "Noto Color Emoji";

/// Not hinted, so that its widths scale with its size.
QFont Get(int pixelSize, int weight = QFont::Normal, bool italic = false);

}
