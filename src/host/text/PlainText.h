#pragma once

#include "host/text/TextGraphic.h"

namespace Quorvane {

/// Text that is shown as it stands: nothing in it is a tag.
class PlainText : public TextGraphic {
    Q_OBJECT
    QML_ELEMENT

protected:
    StyledText Style(const QString& text) const override { return StyledText::Plain(text); }
};

}
