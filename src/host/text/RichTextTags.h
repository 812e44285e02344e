#pragma once

#include "host/text/StyledText.h"

/// The tags of rich text. Any text is safe to parse: a tag that is unknown or broken is shown as it is written, and
/// none names a file or an address.
///
///     <b> <i> <u> <s>                  <font="Sans Medium">, of which only the weight counts
///     <color=#RRGGBB[AA]> <color=red>  <#RRGGBB[AA]>, closed by </color>
///     <size=120%> <size=40> <size=+8>  <line-height=80%>, for the lines that start inside it
///     <indent=15%> <indent=2em>        <align=center>, for the paragraphs that start inside it
///     <link="id">                      <sprite name="Star"> <sprite name="Trash" color=#RRGGBBAA>
///     <br>                             <noparse>, up to </noparse>
namespace Quorvane::RichTextTags {

StyledText Parse(QStringView source);

/// Rich text that shows `text` as it stands. For whatever a participant has typed.
QString Escape(QString text);

}
