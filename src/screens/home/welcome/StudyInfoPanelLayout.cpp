/*
 * Builds a panel with a logo group, a separator and the contact, or a line that says there is
 * none. The panel does not wait for the logos: each one loads in a routine of its own and writes
 * its texture and aspect into the shared group when it arrives.
 */
#include "screens/home/welcome/StudyInfoPanelLayout.h"

#include "exercise/model/images/DynamicImageInfo.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/studies/StudyLogosApi.h"
#include "screens/home/ContactViews.h"
#include "screens/home/PageTexts.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Logos = Globals::Contents::StudyLogosGroup;
constexpr float SpaceBelowLogos = -50;

struct LogoValues {
    Globals::Identifier has;
    Globals::Identifier texture;
    Globals::Identifier aspect;
};

// One entry for each slot, in order. AddStudyLogos indexes it up to MAX_LOGO_AMOUNT, so a larger
// limit needs more entries here.
constexpr LogoValues ValuesOfLogo[StudyInfoPanelLayout::MAX_LOGO_AMOUNT]{
    {Logos.Value.HasFirstLogo, Logos.Value.Logo1Texture, Logos.Value.Logo1Aspect},
    {Logos.Value.HasSecondLogo, Logos.Value.Logo2Texture, Logos.Value.Logo2Aspect},
};

// The parameters are copies, as the routine can still be suspended when its caller has returned.
Routine LoadLogo(int id, ContentDataPtr group, LogoValues values)
{
    const ImageInfoPtr image = DynamicImageInfo::Create(
        Format("{0}/api/v1/studies/logos/{1}", Api::Swagger::StudyLogosApi().BasePath(), id), "logos");
    // Set by the first callback of the download; the texture is loaded only if that was called.
    const auto isCached = std::make_shared<bool>(false);
    const Action onCached = [isCached] { *isCached = true; };
    const Action nothing;
    co_await image->DownloadIfNecessary(onCached, nothing);
    if (*isCached)
        co_await image->LoadTextureRoutine(nothing);
    if (const TexturePtr& texture = image->Texture()) {
        group->SetValueOverride(values.texture, texture);
        // Width over height, with the cast to keep the fraction: 300 by 200 gives 1.5.
        group->SetValueOverride(values.aspect, static_cast<float>(texture->Width()) / texture->Height());
    }
}

}

StudyInfoPanelLayout::StudyInfoPanelLayout(
    Component* routineHost, const Api::List<Api::StudyLogoResponse>& logos, const std::optional<ContactInfo>& contact)
    : SlideUpPanelLayout(Globals::Layouts::SlideUpPanel, Globals::Tags::LayoutParent.SlideOverlay)
{
    AddStudyLogos(routineHost, logos);
    AddSpace(SpaceBelowLogos);
    AddSeparator();
    if (contact && contact->IsComplete())
        AddContact(*contact);
    else
        AddBoldText(MainContainer(), "no_contact_data_provided");
}

void StudyInfoPanelLayout::AddStudyLogos(Component* routineHost, const Api::List<Api::StudyLogoResponse>& logos)
{
    const ContentDataPtr group = AddContent(Logos);
    for (size_t index = 0; index < MAX_LOGO_AMOUNT; ++index) {
        // A single logo leaves the second slot without an id, and that slot is switched off. A
        // logo that has no id does the same to its own slot, and the next one does not move up.
        // Logos beyond the second are ignored.
        const std::optional<int> id = index < logos.size() ? logos[index].Id() : std::nullopt;
        group->SetValueOverride(ValuesOfLogo[index].has, id.has_value());
        if (id)
            routineHost->StartRoutine(LoadLogo(*id, group, ValuesOfLogo[index]));
    }
}

void StudyInfoPanelLayout::AddContact(const ContactInfo& contact)
{
    AddBoldText(MainContainer(), "info_contact_title");
    AddSpace();
    PageTexts::AddPlain(*this, contact.NameLine(), true);
    AddSpace(LayoutConstants::Spaces::HalfRegular);
    PageTexts::AddPlain(*this, contact.Institute);
    AddBigSpace();
    ContactViews::AddEntries(*this, contact);
}

}
