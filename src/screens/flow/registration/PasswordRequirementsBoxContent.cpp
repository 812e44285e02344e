/*
 * Shows the password rules as lines in a box and checks a text against them. Each rule pairs a
 * character test with the number of characters that must pass it, and its line turns green or grey
 * with the result. The box owner calls Validate with the current text; nothing here listens to a
 * field by itself.
 */
#include "screens/flow/registration/PasswordRequirementsBoxContent.h"

#include "app/localization/Loca.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

namespace Contents = Globals::Contents;
namespace Colors = LayoutConstants::Colors;
using LayoutConstants::FontSizes::SmallTextSize;

constexpr auto& Line = Contents::TextWithIcon.Value;

}

PasswordRequirementsBoxContent::PasswordRequirementsBoxContent(LayoutWrapperBase& parentLayout)
    : _box(LayoutManager::Factory().GetContentData(Contents::CallToActionBox))
{
    _box->SetValueOverride(Contents::CallToActionBox.Value.ElementSpacing, PASSWORD_REQUIREMENTS_SPACING);
    parentLayout.AddSecondaryHeader(_box, "change_password_rules_header")
        ->SetValueOverride(Contents::SecondaryHeaderAutoHeight.Value.OptimizedFontSize, SmallTextSize);
    _box->AddSpace(HEADER_SPACING);

    // The rules are added to the box in this order, as a braced list is evaluated from left to
    // right. The vector holds copies, which still point to the same lines. The length rule accepts
    // any character, so its count is the length of the text.
    _passwordRequirements = {
        {*_box, parentLayout, "change_password_rules_length", [](char32_t) { return true; }, MIN_PASSWORD_LENGTH},
        {*_box, parentLayout, "change_password_rules_uppercase", &QChar::isUpper, 1},
        {*_box, parentLayout, "change_password_rules_lowercase", &QChar::isLower, 1},
        {*_box, parentLayout, "change_password_rules_digit", &QChar::isDigit, MIN_DIGITS_AMOUNT},
    };
}

bool PasswordRequirementsBoxContent::Validate(const QString& text) const
{
    bool meetsAll = true;
    // Uses &= instead of stopping at the first unmet rule, because each call also recolours a
    // line. "Abcdefg1" has eight characters, an uppercase and a lowercase letter, but one digit of
    // two: the last line turns grey, the others green.
    for (const PasswordRequirement& requirement : _passwordRequirements)
        meetsAll &= requirement.Validate(text);
    return meetsAll;
}

PasswordRequirementsBoxContent::PasswordRequirement::PasswordRequirement(ContentData& parentContent,
    LayoutWrapperBase& layout, const QString& textKey, CharacterTest characterTest, int requiredAmount)
    : _textData(parentContent.AddContent(Contents::TextWithIcon))
    , _characterTest(characterTest)
    , _requiredAmount(requiredAmount)
{
    layout.Localize(_textData, Line.Text, Loca::Get(textKey, "amount", QString::number(requiredAmount)));
    _textData->SetValueOverride(Line.OptimizedFontSize, SmallTextSize);
    _textData->SetValueOverride(Line.IconState, "Checkmark");
    _textData->SetValueOverride(Line.IconMaxWidth, CHECKMARK_ICON_WIDTH);
    _textData->SetValueOverride(Line.IconSpacing, SmallTextSize);
    // The checkmark is there from the start; grey stands for a rule not met, which is also the
    // state before the first Validate.
    _textData->SetValueOverride(Line.IconColor, Colors::FontGreyHex);
}

bool PasswordRequirementsBoxContent::PasswordRequirement::Validate(const QString& text) const
{
    // Counts code points, not UTF-16 units: an emoji stored as a surrogate pair counts as one
    // character towards the length.
    const bool isMet = std::ranges::count_if(text.toStdU32String(), _characterTest) >= _requiredAmount;
    _textData->SetValueOverride(Line.IconColor, isMet ? Colors::SuccessGreenHex : Colors::FontGreyHex);
    return isMet;
}

ContentDataPtr AddPasswordTip(ContentStackLayout& page)
{
    ContentDataPtr tip = page.AddContent(Contents::TextWithIcon);
    page.Localize(tip, Line.Text, "tip_link");
    tip->SetValueOverride(Line.IconState, "Info");
    tip->SetValueOverride(Line.TextColor, Colors::InfoBlueHex);
    tip->SetValueOverride(Line.IconColor, Colors::InfoBlueHex);
    tip->AddCustomEvent(&page, [] { SystemPopupLayout::CreateWithOkButton("tip_link", "password_tip_popup_text"); });
    return tip;
}

}
