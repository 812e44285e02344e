#pragma once

#include <QString>

#include <array>
#include <compare>
#include <optional>

namespace Quorvane {

/// A 128-bit identifier, all zeros at first.
class Guid {
public:
    static Guid NewGuid();

    /// Reads 32 hexadecimal digits, plain or grouped by hyphens; the grouped form also in braces.
    static std::optional<Guid> TryParse(QStringView text);
    /// Lower case, in groups of 8, 4, 4, 4 and 12.
    QString ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<unsigned char, 16> _bytes{};
};

}
