/*
 * Feeds passwords to a requirements box on a shown page and checks two results for each: the
 * verdict of Validate, and the icon colours that the call leaves on the box's lines.
 */
#include "screens/flow/registration/PasswordRequirementsBoxContent.h"
#include "support/kit/KitTest.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

using PasswordRulesTest = KitTest;

TEST_F(PasswordRulesTest, TicksEachRuleThatIsMet)
{
    const auto page = ShowScreen<ContentPageLayout>();
    const PasswordRequirementsBoxContent rules(*page);
    page->MainContainer()->AddContent(rules.Box());
    Settle();
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"8 characters", "2 digits"}));

    // Length, capital letter, small letter, digits.
    const std::pair<QString, QString> cases[]{{"Abcdef12", "++++"}, {"Abcde12", "-+++"}, {"abcdef12", "+-++"},
        {"ABCDEF12", "++-+"}, {"Abcdefg1", "+++-"}, {"Éßßßßß٣٤", "++++"}, {"", "----"}};
    // "Abcde12" has seven characters, so only the length fails: "-+++". Letters and digits outside
    // ASCII count as well.
    for (const auto& [password, expected] : cases) {
        EXPECT_EQ(rules.Validate(password), expected == "++++") << password.toStdString();
        QString ticks;
        // A line without an IconColor override adds no sign; the others must stand in the order of
        // the expected string.
        for (const ContentDataPtr& line : rules.Box()->Contents()) {
            if (const auto color = line->GetReferenceTypeOverride<QString>("IconColor"))
                ticks += color == LayoutConstants::Colors::SuccessGreenHex ? '+' : '-';
        }
        EXPECT_EQ(ticks, expected) << password.toStdString();
    }
    ExpectCleanLog();
}

}
}
