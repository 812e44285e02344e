#pragma once

#include "app/text/Emoji.h"
#include "app/text/TextPlaceholders.h"
#include "host/localization/LocalizedString.h"
#include "ui/framework/animations/LayoutTransition.h"
#include "ui/kit/base/ButtonStyle.h"
#include "ui/kit/base/ILayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// Base of every screen: it owns a copy of a layout template, fills it, and keeps its texts translated.
///
/// Make one with ShowScreen<T>(...), or with std::make_shared<T>(...) and a later Create(). A constructor therefore
/// always runs before the screen is on its layer; what needs the layer or the scene goes into an override of Create
/// or into a handler of Layout()->OnLinkedObjectCreated.
///
/// A screen lives at least as long as its layout is shown, queued or in a history, so its creator may drop it. Its own
/// handlers capture `this` or `screen.get()`, never the shared pointer, which would keep it for ever.
class LayoutWrapperBase : public ILayoutWrapperBase,
                          public Tracked,
                          public std::enable_shared_from_this<LayoutWrapperBase> {
public:
    /// Raises when there is no such template.
    LayoutWrapperBase(const QString& layoutId, QString parentTag, LayoutTransitionPtr transition = {});

    const QString& ParentTag() const { return _parentTag; }
    void SetParentTag(const QString& tag) { _parentTag = tag; }
    const LayoutDataPtr& Layout() const override { return _layout; }

    void Create(bool forceReinstantiation = false) override;
    void Close() override { _layout->Close(); }

    /// Sets the value to the text's translation, now and with each ReTranslateAll.
    void Localize(const ContentDataPtr& content, const QString& variableId, const LocalizedString& text,
        const TextPlaceholders::Pairs& parameters = {});
    void ReTranslateAll();

    /// The dependent's layer is closed when this screen starts to fade out.
    void AddDependendLayout(const LayoutWrapperBase& layout);
    void ClearDependendLayouts() { _dependentLayers.clear(); }

    /// Each builder appends a content to the container and returns it. Callbacks end with this screen.
    ContentDataPtr AddContent(const IContainerDataPtr& container, const QString& contentId);
    ContentDataPtr AddHeader(const IContainerDataPtr& container, const LocalizedString& text);
    ContentDataPtr AddSecondaryHeader(const IContainerDataPtr& container, const LocalizedString& text);
    ContentDataPtr AddHeaderWithButton(
        const IContainerDataPtr& container, const LocalizedString& text, Action callback);
    ContentDataPtr AddText(const IContainerDataPtr& container, const LocalizedString& text);
    ContentDataPtr AddBoldText(const IContainerDataPtr& container, const LocalizedString& text);
    ContentDataPtr AddTextWithButton(const IContainerDataPtr& container, const LocalizedString& text, Action callback);
    ContentDataPtr AddBoldTextWithButton(
        const IContainerDataPtr& container, const LocalizedString& text, Action callback);
    ContentDataPtr AddSecondaryText(const IContainerDataPtr& container, const LocalizedString& text);
    ContentDataPtr AddButton(const IContainerDataPtr& container, const LocalizedString& text, Action callback,
        ButtonStyle style = ButtonStyle::Main, bool checkmark = false, Emoji emoji = Emoji::None);
    ContentDataPtr AddButton(const IContainerDataPtr& container, const LocalizedString& text, Action callback,
        ButtonStyle style, bool checkmark, const std::optional<QString>& emoji);
    ContentDataPtr AddContacEntry(const IContainerDataPtr& container, const QString& category, const QString& content);

protected:
    /// A content of that template whose "Text" is bound to `text`, and whose click runs the callback if there is one.
    ContentDataPtr AddLocalized(const IContainerDataPtr& container, const QString& contentId,
        const LocalizedString& text, Action callback = {});

private:
    struct LocalizedData {
        ContentDataPtr Content;
        QString VariableId;
        LocalizedString Text;
        TextPlaceholders::Pairs Parameters;

        void Translate() const;
    };

    void BeginFadeLayout();

    QString _parentTag;
    LayoutDataPtr _layout;
    LayoutTransitionPtr _transition;
    std::vector<LocalizedData> _localizedData;
    QStringList _dependentLayers;
};

/// Makes a screen and shows it at once.
template <std::derived_from<LayoutWrapperBase> T, class... Args>
std::shared_ptr<T> ShowScreen(Args&&... args)
{
    auto screen = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<LayoutWrapperBase&>(*screen).Create();
    return screen;
}

}
