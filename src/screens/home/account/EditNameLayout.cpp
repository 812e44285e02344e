/*
 * Lets the participant edit the nickname and sends it to the backend together with the address.
 * MayChangeName holds the rule for who may do so, and the hint, the button and the button's
 * explanation all ask it, so that they agree. The settings take the new name once the backend has
 * replied.
 */
#include "screens/home/account/EditNameLayout.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/FormPage.h"
#include "ui/kit/input/FieldLimit.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Field = Globals::Contents::NameInputField;

// With an unconfirmed address, an empty nickname may be filled in, but once "Owl" is stored the
// next change has to wait for the confirmation.
bool MayChangeName()
{
    return Settings::NonPersistent().Nickname().isEmpty() || Settings::User().IsEmailVerified();
}

bool ValidateNameInput(const QString& text)
{
    return !text.isEmpty() && MayChangeName();
}

}

EditNameLayout::EditNameLayout()
    : AccountPageLayout("account_setting_edit_nickname_header")
{
    AddText("account_setting_edit_nickname_text");
    AddSpace();
    const ContentDataPtr field = FormPage::AddField(*this, Field, "name_question_placeholder");
    field->SetValueOverride(Field.Value.Text, Settings::NonPersistent().Nickname());
    // The input component exists only once the linked object is created, so the limit is applied
    // then. The raw pointer keeps the callback from sharing ownership of the field it is attached
    // to.
    field->OnLinkedObjectCreated(this, [field = field.get()] {
        FieldLimit::Apply(*field->FindComponent<InputField>(), LayoutConstants::Text::NickNameInputFieldCharacterLimit);
    });
    // Else the grey button would not say why.
    if (!MayChangeName())
        AddSecondaryText(MainContainer(), "account_setting_nickname_waits_for_confirmation");
    const ContentDataPtr save = AddButton("btn_save_changes", [this, field] { Save(FormPage::TextOf(*field)); });
    // Stays grey until the text changes, although the field may already hold a valid name: the
    // present nickname needs no saving.
    save->SetInteractible(false);
    GreyButton::SayWhatIsMissing(save, this, [] {
        return Loca::Get(MayChangeName() ? "form_missing_name" : "account_setting_nickname_waits_for_confirmation");
    });
    AddSpace();
    FormPage::OnTextChanged(
        this, field, [save = save.get()](const QString& text) { save->SetInteractible(ValidateNameInput(text)); });
}

void EditNameLayout::Save(const QString& name)
{
    // The way back is bound to the page, the handler as a whole to the session. A participant who
    // has left the page still gets the new name stored.
    const auto saved = [name, back = Action(Bind(this, [this] { NavigateBack(); }))](
                           const std::optional<Api::SubjectProfile>& reply) {
        // The name in the reply counts, as the backend may have altered it. The typed one is used
        // if the reply has no body.
        Settings::NonPersistent().SetNickname(reply ? reply->Name().value_or("") : name);
        back();
    };
    const QString& email = Settings::NonPersistent().Email();
    // The address travels with the name in the same request, and is left out if none is stored.
    Api::Swagger::SubjectsApi().ApiV1SubjectsCurrentProfilePutAsync(
        Api::ChangeProfileRequest(name, email.isEmpty() ? std::nullopt : std::optional(email)),
        Bind(AuthenticationObserver::Instance().Session(), saved));
}

}
