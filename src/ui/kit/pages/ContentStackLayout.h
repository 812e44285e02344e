/*
 * Gives derived screens Add methods that need no container. The derived class passes the key of
 * its main container to the constructor, and the methods here fill that container, mostly through
 * the base class's overloads.
 */
#pragma once

#include "ui/kit/base/LayoutConstants.h"
#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// Base of the screens that are built by stacking contents into one main container.
class ContentStackLayout : public LayoutWrapperBase {
public:
    using LayoutWrapperBase::AddContent;
    using LayoutWrapperBase::AddHeader;
    using LayoutWrapperBase::AddHeaderWithButton;
    using LayoutWrapperBase::AddSecondaryHeader;
    using LayoutWrapperBase::AddSecondaryText;
    using LayoutWrapperBase::AddText;

    // Methods declared here would hide the base class's overloads of the same name. The using
    // declarations above keep those visible, and the call inside depends on that.
    ContentDataPtr AddContent(const QString& contentId) { return AddContent(_stack, contentId); }
    ContentDataPtr AddHeader(const LocalizedString& text) { return AddHeader(_stack, text); }
    ContentDataPtr AddHeaderWithButton(const LocalizedString& text, Action callback);
    ContentDataPtr AddSecondaryHeader(const LocalizedString& text) { return AddSecondaryHeader(_stack, text); }
    ContentDataPtr AddText(const LocalizedString& text) { return AddText(_stack, text); }
    ContentDataPtr AddSecondaryText(const LocalizedString& text) { return AddSecondaryText(_stack, text); }
    /// Both are translated once.
    ContentDataPtr AddContactEntry(const LocalizedString& category, const LocalizedString& content);

    // Space is requested from the container itself, so this dereferences _stack directly.
    ContentDataPtr AddSpace(float height = LayoutConstants::Spaces::Regular) { return _stack->AddSpace(height); }
    ContentDataPtr AddBigSpace() { return AddSpace(LayoutConstants::Spaces::Big); }
    ContentDataPtr AddDoubleBigSpace() { return AddSpace(LayoutConstants::Spaces::DoubleBig); }

    ContentDataPtr AddSeparator();
    ContentDataPtr AddSeparator(const QString& text);
    ContentDataPtr AddSeparator(const LocalizedString& text);

protected:
    /// `stackKey` names the main container in the template.
    ContentStackLayout(
        const QString& layoutId, const QString& parentTag, LayoutTransitionPtr transition, const QString& stackKey);

private:
    // Looked up once, at construction. The key must name a container that the template has, since
    // the methods above use this without a check.
    IContainerDataPtr _stack;
};

}
