/*
 * Translates a button style into the id of the content template that a container is asked to add.
 */
#include "ui/kit/base/ButtonStyle.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

QString ButtonTemplateOf(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::Main:
        return Globals::Contents::MainButton;
    case ButtonStyle::Secondary:
        return Globals::Contents::SecondaryButton;
    case ButtonStyle::SecondaryDangerous:
        return Globals::Contents::SecondaryDangerousButton;
    }
    // Only a value outside the three enumerators gets here, such as a 3 cast to ButtonStyle.
    throw NotImplementedException(Format("There is no button of the style {0}.", static_cast<int>(style)));
}

}
