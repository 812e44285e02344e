#pragma once

#include <QString>

namespace Quorvane::Veltaro::StringValidation {

/// The domain is a dotted name or four dotted octets.
bool IsValidEmail(const QString& text);

/// In international form: a plus sign and 7 to 15 digits.
bool IsValidPhoneNumber(const QString& text);

}
