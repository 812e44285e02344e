#pragma once

#include "ui/kit/pages/ContentStackLayout.h"

/// Texts that are no translation keys.
namespace Quorvane::Veltaro::PageTexts {

/// Rich text from the backend. It is not translated, and its placeholders stay.
ContentDataPtr AddRich(ContentStackLayout& page, const QString& text, bool isBold = false);
/// Shown letter for letter, whatever it holds.
ContentDataPtr AddPlain(ContentStackLayout& page, const QString& text, bool isBold = false);

}
