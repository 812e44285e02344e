#pragma once

#include "host/fields/InputField.h"

namespace Quorvane::Veltaro::FieldLimit {

/// Stops the field at `limit` characters, and while its text is that long, says so in the "FeedbackText" of the
/// content that holds it, so that a character that goes no further in is not refused without a word. For each scene
/// object of the content.
void Apply(InputField& field, int limit);

}
