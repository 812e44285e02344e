#pragma once

#include <QImage>

#include <optional>

/// The pictures that a sprite tag can name: the emoji and icons listed in assets/text/sprites.txt. Any thread.
namespace Quorvane::InlineSprites {

bool Exists(const QString& name);

/// A square picture, null for an unknown name. An icon takes `tint`, or else the colour that the list gives it, or
/// else `textColor`. An emoji keeps its colours.
QImage Draw(const QString& name, int size, std::optional<QColor> tint, const QColor& textColor);

}
