#include "screens/flow/FormPage.h"

#include "ui/kit/base/Globals.h"
#include "ui/kit/widgets/RichTextLinkConfigurator.h"

namespace Quorvane::Veltaro::FormPage {

void Arrange(PageLayoutBase& page)
{
    constexpr auto& Values = Globals::Layouts::ContentPage.Content.MainContainer.Value;
    page.MainContainer()->SetValueOverride(Values.PivotY, 0.f);
    page.MainContainer()->SetValueOverride(Values.ScrollPosition, 0.f);
    page.BottomContainer()->SetVisible(false);
}

ContentDataPtr AddField(PageLayoutBase& page, const QString& contentId, const LocalizedString& placeholder)
{
    ContentDataPtr field = page.AddContent(contentId);
    page.Localize(field, Globals::Contents::InputField.Value.Placeholder, placeholder);
    return field;
}

ContentDataPtr AddEmailField(PageLayoutBase& page)
{
    ContentDataPtr field = AddField(page, Globals::Contents::InputField, "email_question_placeholder");
    field->OnLinkedObjectCreated(&page,
        [field = field.get()] { field->FindComponent<InputField>()->SetContentType(ContentType::EmailAddress); });
    return field;
}

QString TextOf(const ContentData& field)
{
    const InputField* input = field.FindComponent<InputField>();
    return input ? input->Text() : QString();
}

void OnTextChanged(const Owner& owner, const ContentDataPtr& field, std::function<void(QString)> handler)
{
    field->OnLinkedObjectCreated(owner, [owner, field = field.get(), handler = std::move(handler)] {
        field->FindComponent<InputField>()->ValueChanged().Connect(owner, handler);
    });
}

void OnLinkClicked(const LayoutWrapperBase& page, const ContentDataPtr& text, Action handler)
{
    text->OnLinkedObjectCreated(&page, [owner = Owner(&page), text = text.get(), handler = std::move(handler)] {
        auto* links = text->FindComponent<RichText>()->Object()->AddComponent<RichTextLinkConfigurator>();
        links->FindFirstLinkAsync([links, owner, handler] {
            if (!links->Links().empty())
                links->Links().front()->OnClick().Connect(owner, handler);
        });
    });
}

}
