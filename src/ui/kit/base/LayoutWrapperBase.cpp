/*
 * Ties a screen object to the data of its layout template. The constructor fetches the data and
 * connects the handlers, builders fill the containers, and Create hands the layout to the manager.
 * Texts go through AddLocalized to Localize, whose list of bindings is replayed by ReTranslateAll.
 * Tags of dependent layers collect until the fade-out begins.
 */
#include "ui/kit/base/LayoutWrapperBase.h"

#include "app/text/Emojis.h"
#include "foundation/logging/LogExtensions.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

namespace Contents = Globals::Contents;

LayoutWrapperBase::LayoutWrapperBase(const QString& layoutId, QString parentTag, LayoutTransitionPtr transition)
    : _parentTag(std::move(parentTag))
    , _layout(LayoutManager::Factory().GetLayoutData(layoutId))
    , _transition(std::move(transition))
{
    if (!_layout)
        throw KeyNotFoundException(Format("A screen cannot be made without its template '{0}'.", layoutId));
    // Bindings made before the scene object exists are translated again when it appears, in the
    // language that then applies.
    _layout->OnLinkedObjectCreated(this, [this] { ReTranslateAll(); });
    _layout->OnBeginFadeOut().Connect(this, [this](LayoutData&) { BeginFadeLayout(); });
}

void LayoutWrapperBase::Create(bool forceReinstantiation)
{
    // A layout in the scene is left as it is, even with forceReinstantiation.
    if (_layout->IsInScene()) {
        LogWarn(this, "Creation skipped: Layout has already been instantiated.");
        return;
    }
    if (forceReinstantiation)
        _layout->PrepareForReInstantiation();
    // This cannot move into the constructor, where weak_from_this is still empty because no shared
    // pointer owns the screen yet.
    _layout->SetHolder(weak_from_this());
    LayoutManager::Create(_layout, _parentTag, _transition);
}

void LayoutWrapperBase::Localize(const ContentDataPtr& content, const QString& variableId, const LocalizedString& text,
    const TextPlaceholders::Pairs& parameters)
{
    // Only the newest binding of a value has any effect, and an exercise screen binds its texts anew at each step.
    std::erase_if(_localizedData,
        [&](const LocalizedData& data) { return data.Content == content && data.VariableId == variableId; });
    // Translating the local copy keeps it valid even if setting the value leads to another
    // Localize, which may erase from or reallocate the list.
    const LocalizedData data{content, variableId, text, parameters};
    _localizedData.push_back(data);
    data.Translate();
}

void LayoutWrapperBase::ReTranslateAll()
{
    // Loops over a copy, since a translation that triggers Localize would change the list and
    // invalidate the iteration.
    for (const auto snapshot = _localizedData; const LocalizedData& data : snapshot)
        data.Translate();
}

void LayoutWrapperBase::AddDependendLayout(const LayoutWrapperBase& layout)
{
    // A screen that depended on itself would close its own layer. The tag is copied now, so a
    // later SetParentTag on the dependent is not followed.
    if (&layout != this)
        _dependentLayers += layout.ParentTag();
}

ContentDataPtr LayoutWrapperBase::AddContent(const IContainerDataPtr& container, const QString& contentId)
{
    return container->AddContent(contentId);
}

// The text builders from here on differ only in their template and in whether they pass a
// callback.
ContentDataPtr LayoutWrapperBase::AddHeader(const IContainerDataPtr& container, const LocalizedString& text)
{
    return AddLocalized(container, Contents::HeaderAutoHeight, text);
}

ContentDataPtr LayoutWrapperBase::AddSecondaryHeader(const IContainerDataPtr& container, const LocalizedString& text)
{
    return AddLocalized(container, Contents::SecondaryHeaderAutoHeight, text);
}

ContentDataPtr LayoutWrapperBase::AddHeaderWithButton(
    const IContainerDataPtr& container, const LocalizedString& text, Action callback)
{
    return AddLocalized(container, Contents::HeaderAutoHeightWithButton, text, std::move(callback));
}

ContentDataPtr LayoutWrapperBase::AddText(const IContainerDataPtr& container, const LocalizedString& text)
{
    return AddLocalized(container, Contents::TextAutoHeight, text);
}

ContentDataPtr LayoutWrapperBase::AddBoldText(const IContainerDataPtr& container, const LocalizedString& text)
{
    return AddLocalized(container, Contents::TextAutoHeightBold, text);
}

ContentDataPtr LayoutWrapperBase::AddTextWithButton(
    const IContainerDataPtr& container, const LocalizedString& text, Action callback)
{
    return AddLocalized(container, Contents::TextAutoHeightWithButton, text, std::move(callback));
}

ContentDataPtr LayoutWrapperBase::AddBoldTextWithButton(
    const IContainerDataPtr& container, const LocalizedString& text, Action callback)
{
    return AddLocalized(container, Contents::TextAutoHeightWithButtonBold, text, std::move(callback));
}

ContentDataPtr LayoutWrapperBase::AddSecondaryText(const IContainerDataPtr& container, const LocalizedString& text)
{
    return AddLocalized(container, Contents::SecondaryTextAutoHeight, text);
}

ContentDataPtr LayoutWrapperBase::AddButton(const IContainerDataPtr& container, const LocalizedString& text,
    Action callback, ButtonStyle style, bool checkmark, Emoji emoji)
{
    // None becomes nullopt, which leaves the template's own icon in place.
    const auto icon = emoji == Emoji::None ? std::nullopt : std::optional(Emojis::Get(emoji));
    return AddButton(container, text, std::move(callback), style, checkmark, icon);
}

ContentDataPtr LayoutWrapperBase::AddButton(const IContainerDataPtr& container, const LocalizedString& text,
    Action callback, ButtonStyle style, bool checkmark, const std::optional<QString>& emoji)
{
    ContentDataPtr button = AddLocalized(container, ButtonTemplateOf(style), text, std::move(callback));
    // An empty string that is present still overrides the icon; only nullopt does not. The
    // constants are plain value names, so the same "Icon" and "Selected" are used for each style.
    if (emoji)
        button->SetValueOverride(Contents::MainButton.Value.Icon, *emoji);
    if (checkmark)
        button->SetValueOverride(Contents::MainButton.Value.Selected, true);
    return button;
}

ContentDataPtr LayoutWrapperBase::AddContacEntry(
    const IContainerDataPtr& container, const QString& category, const QString& content)
{
    ContentDataPtr entry = container->AddContent(Contents::ContactEntry);
    // Both values are set once as plain strings, outside the list of bindings, so ReTranslateAll
    // does not touch them.
    entry->SetValueOverride(Contents::ContactEntry.Value.EntryCategory, category);
    entry->SetValueOverride(Contents::ContactEntry.Value.EntryContent, content);
    return entry;
}

ContentDataPtr LayoutWrapperBase::AddLocalized(
    const IContainerDataPtr& container, const QString& contentId, const LocalizedString& text, Action callback)
{
    ContentDataPtr content = container->AddContent(contentId);
    // Without a content nothing is bound and no click is attached; the caller receives null.
    if (!content)
        return nullptr;
    // The constant is just the name "Text", which is why it serves templates other than
    // Contents::Text.
    Localize(content, Contents::Text.Value.Text, text);
    if (callback)
        content->AddCustomEvent(this, std::move(callback));
    return content;
}

void LayoutWrapperBase::BeginFadeLayout()
{
    // The list is emptied before the first Close, so a second fade-out does not close the same
    // layers again, and a tag added meanwhile waits for the next one.
    for (const QString& tag : std::exchange(_dependentLayers, {}))
        LayoutManager::Close(tag);
}

void LayoutWrapperBase::LocalizedData::Translate() const
{
    // The text is looked up anew at each call, while the parameters keep the values given to
    // Localize; a changed parameter needs a new Localize.
    Content->SetValueOverride(VariableId, TextPlaceholders::Solve(Text.ToString(), Parameters));
}

}
