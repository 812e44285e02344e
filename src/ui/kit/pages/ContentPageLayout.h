/*
 * Fixes the template and the default transition of a page, so that a caller chooses only its
 * buttons.
 */
#pragma once

#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Transition.h"
#include "ui/kit/pages/PageLayoutBase.h"

namespace Quorvane::Veltaro {

/// The ordinary page.
class ContentPageLayout : public PageLayoutBase {
public:
    explicit ContentPageLayout(PageButtons buttons = {})
        : PageLayoutBase(Globals::Layouts::ContentPage, Transition::Default(), buttons)
    {
    }
};

}
