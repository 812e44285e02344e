#pragma once

#include "rest/records/studies/Studies.h"
#include "screens/home/ContactInfo.h"
#include "ui/kit/pages/SlideUpPanelLayout.h"

namespace Quorvane::Veltaro {

/// The panel at the foot of a participant's home page: the study's logos, and below them its contact person.
class StudyInfoPanelLayout : public SlideUpPanelLayout {
public:
    static constexpr size_t MAX_LOGO_AMOUNT = 2;
    /// How much of it shows while it is folded in.
    static constexpr float FoldedHeight = 250;

    /// The logos load on `routineHost`.
    StudyInfoPanelLayout(Component* routineHost, const Api::List<Api::StudyLogoResponse>& logos,
        const std::optional<ContactInfo>& contact);

private:
    void AddStudyLogos(Component* routineHost, const Api::List<Api::StudyLogoResponse>& logos);
    void AddContact(const ContactInfo& contact);
};

}
