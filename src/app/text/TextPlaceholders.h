#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Quorvane::Veltaro::TextPlaceholders {

/// Each placeholder as it is written, such as "%count%", with its value.
using Pairs = std::vector<std::pair<QString, QString>>;

/// Fills "%name%", "%study%" and the given placeholders where they stand alone, and then inserts the emoji.
/// The result is rich text, in which the participant's nickname is never read as tags.
QString Solve(const std::optional<QString>& originalText, const Pairs& additionalPlaceholders = {});

}
