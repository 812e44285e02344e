#pragma once

#include "screens/home/ContactInfo.h"
#include "ui/kit/pages/ContentStackLayout.h"

/// What the screens that show the study's contact person have in common.
namespace Quorvane::Veltaro::ContactViews {

/// Asks the backend anew. The callback gets a complete contact; without one, the failure popup shows instead.
void RequestComplete(const Owner& owner, std::function<void(const ContactInfo&)> onReceived);
void ShowContactFailPopup();

/// All of a contact page that stands below its header.
void AddPageBody(ContentStackLayout& page, const ContactInfo& contact);
/// The e-mail address, and the phone number if there is one.
void AddEntries(ContentStackLayout& page, const ContactInfo& contact);

}
