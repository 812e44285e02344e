/*
 * Parses the header's hex strings into colours at each call and stores no result here, so the
 * strings remain the single source.
 */
#include "ui/kit/base/LayoutConstants.h"

#include "foundation/parsing/Parser.h"

namespace Quorvane::Veltaro::LayoutConstants::Colors {

Color FontGrey()
{
    return Parser::Parse<Color>(FontGreyHex);
}

Color DisabledGrey()
{
    return Parser::Parse<Color>(DisabledGreyHex);
}

Color InfoBlue()
{
    return Parser::Parse<Color>(InfoBlueHex);
}

Color SuccessGreen()
{
    return Parser::Parse<Color>(SuccessGreenHex);
}

Color ErrorRed()
{
    return Parser::Parse<Color>(ErrorRedHex);
}

}
