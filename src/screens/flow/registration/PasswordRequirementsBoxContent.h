#pragma once

#include "ui/kit/pages/ContentStackLayout.h"

namespace Quorvane::Veltaro {

/// The box that lists the rules for a new password, and ticks off those that a text meets. A copy drives the same box.
class PasswordRequirementsBoxContent {
public:
    static constexpr float HEADER_SPACING = 10;
    static constexpr float PASSWORD_REQUIREMENTS_SPACING = 20;
    static constexpr int MIN_PASSWORD_LENGTH = 8;
    static constexpr int MIN_DIGITS_AMOUNT = 2;

    /// The caller adds Box to the page.
    explicit PasswordRequirementsBoxContent(LayoutWrapperBase& parentLayout);

    const ContentDataPtr& Box() const { return _box; }
    /// Updates every rule's tick. True when all are met.
    bool Validate(const QString& text) const;

private:
    class PasswordRequirement {
    public:
        static constexpr float CHECKMARK_ICON_WIDTH = 38.4f;
        using CharacterTest = bool (*)(char32_t);

        PasswordRequirement(ContentData& parentContent, LayoutWrapperBase& layout, const QString& textKey,
            CharacterTest characterTest, int requiredAmount);

        bool Validate(const QString& text) const;

    private:
        ContentDataPtr _textData;
        CharacterTest _characterTest;
        int _requiredAmount;
    };

    ContentDataPtr _box;
    std::vector<PasswordRequirement> _passwordRequirements;
};

/// A line whose tap tells how to think up a good password.
ContentDataPtr AddPasswordTip(ContentStackLayout& page);

}
