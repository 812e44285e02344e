/*
 * Places ready-made contents on a page by their template id and checks how they react to touches
 * and whether their texts fit. Add creates a content, overrides its values and lets the page
 * settle before returning it. The first tests work on a single content, while the last one fills
 * the page in batches and hands each to ExpectAllFitsAtEachSize, which also empties the page for
 * the next batch.
 */
#include "app/localization/Loca.h"
#include "host/controls/Button.h"
#include "host/controls/Slider.h"
#include "host/controls/Toggle.h"
#include "host/fields/InputField.h"
#include "support/kit/KitTest.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

class WidgetContentsTest : public KitTest {
protected:
    // Without a parent the content goes into the page's main container. With one it is nested
    // there, which is how the boxes below get their rows. Values are overridden after the content
    // has been added, and Settle comes last, so the caller measures or taps a content that already
    // has them.
    ContentDataPtr Add(
        const QString& id, const QList<std::pair<QString, QVariant>>& values = {}, IContainerDataPtr parent = {})
    {
        ContentDataPtr content = (parent ? parent : page->MainContainer())->AddContent(id);
        for (const auto& [name, value] : values)
            content->SetValueOverride(name, ValueArguments{value});
        Settle();
        return content;
    }

    /// No text may reach beyond the content that it belongs to, and no content beyond the sides of the screen.
    void ExpectAllFitsAtEachSize(const QString& screenshotName)
    {
        const auto allFits = [this] {
            // Walks the contents directly on the page. Texts of nested contents are found through
            // their outermost one and measured against its edges.
            for (const ContentDataPtr& content : page->MainContainer()->Contents()) {
                // Adds the content's id to a failure message, since the same checks run for many
                // contents and sizes.
                SCOPED_TRACE(content->Id().toStdString());
                // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards.
                const auto outer = content->Object()->WorldCorners();
                EXPECT_GT(outer[0].x, 0);
                EXPECT_LT(outer[2].x, Window().width());
                for (const TextGraphic* text : content->Object()->GetComponentsInChildren<TextGraphic>()) {
                    const auto inner = text->Object()->WorldCorners();
                    // One unit of tolerance absorbs rounding in the layout.
                    EXPECT_LE(inner[2].x, outer[2].x + 1);
                    EXPECT_GE(inner[0].y, outer[0].y - 1);
                }
            }
        };
        AtEachSize(screenshotName, allFits);
        AtEachWindowSize(screenshotName, allFits);
        // Contents added before this call are gone afterwards, so a batch has to be complete,
        // nested parts included, when it is checked.
        page->MainContainer()->Clear();
    }

    const std::shared_ptr<ContentPageLayout> page = ShowScreen<ContentPageLayout>();
};

TEST_F(WidgetContentsTest, TheBoxOfTheTermsTicksAndTheirTextIsALink)
{
    const ContentDataPtr terms = Add("AcceptTermsToggle", {{"Text", "I accept the terms."}});
    const Toggle* toggle = terms->FindComponent<Toggle>();
    int opened = 0;
    terms->FindComponent<Button>()->Clicked().Connect(page, [&] { ++opened; });

    // The text and the box share one content but must not trigger each other: the text raises the
    // count and leaves the toggle off, the box then switches the toggle and leaves the count at 1.
    Click("I accept the terms.");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(toggle->IsOn());

    Tap(terms->Object()->Children().front());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(WidgetContentsTest, APasswordIsHiddenUntilTheEyeIsTapped)
{
    const ContentDataPtr password = Add("PasswordInputField");
    const InputField* field = password->FindComponent<InputField>();
    Click(password);
    Type("secret");
    EXPECT_EQ(field->GetContentType(), ContentType::Password);

    Tap(password->FindComponent<Toggle>()->Object());
    // The eye changes how the field shows its text, not the text itself, which is still the one
    // typed while it was hidden.
    EXPECT_EQ(field->GetContentType(), ContentType::Standard);
    EXPECT_EQ(field->Text(), "secret");
}

TEST_F(WidgetContentsTest, ASliderOnAPageThatScrollsFollowsTheFingerAndShowsItsValue)
{
    // Set before the slider is added, because the expected texts use the German decimal comma.
    Loca::SetCurrentLanguageCode("de-DE");
    const ContentDataPtr content = Add("Slider", {{"Min", 2.5f}, {"Max", 9.5f}, {"CurrentValue", 4.5f}});
    // Makes the page taller than the screen, so that it can scroll and the slider has to win the
    // drag on its handle.
    page->AddSpace(3000);
    Settle();
    EXPECT_EQ(ShownTexts(), QStringList({"4,5", "2,5", "9,5"}));

    // The value 4.5 lies 2/7 of the way from 2.5 to 9.5. The drag is long enough to take the
    // handle to the end, so the current value, listed first, becomes equal to the maximum.
    Drag(content->FindComponent<Slider>()->Handle(), {520, 0});
    EXPECT_EQ(ShownTexts(), QStringList({"9,5", "2,5", "9,5"}));
}

TEST_F(WidgetContentsTest, LongTextsStayInsideTheirContents)
{
    // A long sentence that has to wrap or scroll in narrow contents. It is reused below so that
    // different templates face the same length.
    const QString sentence = "Ich habe die Datenschutzerklärung gelesen und stimme ihr zu.";

    Add("InputField", {{"Placeholder", "Benutzernamen eingeben"}});
    Add("InputFieldOutline", {{"Text", "493021"}, {"Color", LayoutConstants::Colors::ErrorRedHex}});
    Add("PasswordInputField", {{"Placeholder", "Neues Passwort noch einmal eingeben"}});
    Add("PasswordInputField",
        {{"Text", "geheim"}, {"FeedbackText", "Die Passwörter stimmen überein."},
            {"OutlineColor", LayoutConstants::Colors::SuccessGreenHex},
            {"FeedbackColor", LayoutConstants::Colors::SuccessGreenHex}});
    Add("Link", {{"Text", "Passwort vergessen?"}});
    ExpectAllFitsAtEachSize("fields");

    Add("InputFieldMultiline", {{"Placeholder", sentence}});
    Add("InputFieldMultiLineScrollable", {{"Placeholder", sentence}});
    // Twice the sentence, as a text and not a placeholder, since the two are separate values of
    // the field.
    Add("InputFieldMultiLineScrollable", {{"Text", sentence.repeated(2)}});
    ExpectAllFitsAtEachSize("long-fields");

    Add("AcceptTermsToggle", {{"Text", sentence}, {"IsChecked", true}});
    Add("ButtonWithSpace", {{"Text", "Nie"}, {"HasCheckbox", false}});
    Add("ButtonWithSpace",
        {{"Text", sentence}, {"HasCheckbox", true}, {"Selected", true}, {"Tint", "F6F3FC"}, {"TextColor", "FFFFFF"}});
    Add("MainButtonWithSpace", {{"Text", sentence}, {"HasCheckbox", true}, {"TextColor", "3C45C2"}});
    Add("MainButtonWithSpace", {{"Text", "Oft"}, {"Selected", true}, {"Tint", "F6F3FC"}, {"TextColor", "FFFFFF"}});
    Add("ButtonWithSpaceSingleAnswer", {{"Text", "Manchmal"}, {"Tint", "3C45C2"}, {"TextColor", "FFFFFF"}});
    Add("PickerButton", {{"Placeholder", "Datum wählen"}});
    ExpectAllFitsAtEachSize("choices");

    // Label and value share a row here, and a long value without spaces leaves the layout few
    // places to break it.
    Add("SettingsButton", {{"Text", "E-Mail-Adresse"}, {"CurrentValue", "annemarie.mustermann-schmidt@example.org"}});
    // Switched off after it has been added, so the row is also measured in its disabled look.
    Add("SettingsButton", {{"Text", "Sprache"}, {"CurrentValue", "Deutsch"}})->SetInteractible(false);
    Add("SettingsSwitch", {{"Text", "Benachrichtigungen erhalten"}, {"CurrentValue", true}});
    Add("SettingsSwitch", {{"Text", "Töne"}});
    Add("ListMainButton", {{"Text", "Gedächtnis"}});
    Add("SecondaryShrinkButton", {{"Text", "Mehr"}});
    Add("Slider", {{"Min", 0}, {"Max", 10}, {"CurrentValue", 3}, {"WholeNumbers", true}});
    ExpectAllFitsAtEachSize("rows");

    Add("TextWithIcon", {{"Text", "Tipp"}, {"IconState", "Info"}, {"TextColor", "#545CC4"}, {"IconColor", "#545CC4"}});
    const ContentDataPtr box = Add("CallToActionBox", {{"ElementSpacing", 20}});
    Add("TextWithIcon",
        {{"Text", sentence}, {"IconState", "Checkmark"}, {"IconMaxWidth", 38.4f}, {"OptimizedFontSize", 46},
            {"IconSpacing", 46}},
        box);
    Add("TinySeparator", {}, box);
    Add("LinkListItem", {{"Text", sentence}}, box);
    const ContentDataPtr shadow = Add("DropShadow",
        {{"PaddingLeft", 25}, {"PaddingRight", 25}, {"PaddingBottom", 30},
            {"ShadowColor", LayoutConstants::Colors::DropShadow}});
    // The inner Add runs first, as an argument, so the text sits in a box that itself sits in the
    // shadow. The padding of the shadow and the box both narrow the room for the sentence.
    Add("Text", {{"Text", sentence}}, Add("CallToActionBox", {}, shadow));
    ExpectAllFitsAtEachSize("boxes");
    // Placed after the last batch, so it covers the messages from the whole test.
    ExpectCleanLog();
}

}
}
