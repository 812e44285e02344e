#pragma once

#include "host/fields/InputField.h"
#include "ui/kit/pages/PageLayoutBase.h"

/// What the pages with fields and links share. A page's scene objects are made anew each time the participant comes
/// back to it, and what is set up here holds for each of them.
namespace Quorvane::Veltaro::FormPage {

/// The contents gather at the foot of the page, near the thumb, and there is no bottom container.
void Arrange(PageLayoutBase& page);

/// An "InputField" or "PasswordInputField".
ContentDataPtr AddField(PageLayoutBase& page, const QString& contentId, const LocalizedString& placeholder);
/// An "InputField" that asks for an e-mail address.
ContentDataPtr AddEmailField(PageLayoutBase& page);
/// Empty while the field is not in the scene.
QString TextOf(const ContentData& field);
void OnTextChanged(const Owner& owner, const ContentDataPtr& field, std::function<void(QString)> handler);

/// For the first link in a text.
void OnLinkClicked(const LayoutWrapperBase& page, const ContentDataPtr& text, Action handler);

}
