#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

class SystemPopupLayout;
using SystemPopupPtr = std::shared_ptr<SystemPopupLayout>;

/// The app's one dialog. Each factory shows its popup at once; any callback may be empty.
///
/// The back key clicks the popup's back-key button: that of a lone OK, "no", "cancel" or "continue". A popup without
/// one stays, and takes the press.
class SystemPopupLayout : public LayoutWrapperBase {
public:
    enum class SkipType { Question, Exercise };

    struct ButtonData {
        LocalizedString Text;
        ButtonStyle Style = ButtonStyle::Main;
        Action OnClick;
        bool IsVertical = true;
        bool AnswersBackKey = false;
    };

    /// An empty header or text is left out, and so is a key without a translation. The icon only goes into the log.
    SystemPopupLayout(const LocalizedString& header, const LocalizedString& text, Emoji icon, const QString& parentTag);

    const ContentDataPtr& Background() const { return _background; }
    const ContentDataPtr& Header() const { return _header; }
    const ContentDataPtr& Text() const { return _text; }
    const ContentDataPtr& HorizontalButtons() const { return _horizontalButtons; }
    const ContentDataPtr& VerticalButtons() const { return _verticalButtons; }
    const ContentDataPtr& ScrollableContent() const { return _scrollableContent; }

    /// A click runs the callback first and closes the popup after it.
    ContentDataPtr AddButton(const LocalizedString& text, Action callback, bool closeOnClick,
        const ContentDataPtr& container, ButtonStyle style = ButtonStyle::Main);
    ContentDataPtr AddButtonHorizontal(const LocalizedString& text, Action callback = {}, bool closeOnClick = true,
        ButtonStyle style = ButtonStyle::Main);
    ContentDataPtr AddButtonVertical(const LocalizedString& text, Action callback = {}, bool closeOnClick = true,
        ButtonStyle style = ButtonStyle::Main);
    ContentDataPtr AddButtonFromButtonData(const ButtonData& data);
    ContentDataPtr AddContent(const QString& contentId) { return _scrollableContent->AddContent(contentId); }
    /// The screen behind is no longer darkened.
    void HideBackground();
    /// Replaces the one that the factory chose.
    void SetBackKeyButton(const ContentDataPtr& button) { _backKeyButton = button; }

    static SystemPopupPtr CreateEmpty();
    static SystemPopupPtr CreateWithoutButton(
        const LocalizedString& header, const LocalizedString& text, Emoji icon = Emoji::None);
    static SystemPopupPtr CreateWithOkButton(const LocalizedString& header, const LocalizedString& text,
        Emoji icon = Emoji::None, Action callback = {}, const QString& okButtonTextKey = {});
    static SystemPopupPtr CreateInfo(
        const LocalizedString& header, const LocalizedString& text, bool addOkButton = true);
    static SystemPopupPtr CreateWarning(
        const LocalizedString& header, const LocalizedString& text, bool addOkButton = true);
    static SystemPopupPtr CreateError(
        const LocalizedString& header, const LocalizedString& text, bool addOkButton = true);
    static SystemPopupPtr CreateYesNoQuestion(const LocalizedString& header, const LocalizedString& text,
        Action yesCallback, Action noCallback = {}, ButtonStyle yesButtonStyle = ButtonStyle::Main,
        ButtonStyle noButtonStyle = ButtonStyle::Secondary);
    static SystemPopupPtr CreateOkCancelQuestion(
        const LocalizedString& header, const LocalizedString& text, Action okCallback, Action cancelCallback = {});
    static SystemPopupPtr CreateCustomQuestion(const LocalizedString& header, const LocalizedString& text, Emoji emoji,
        const std::vector<ButtonData>& buttonsData);
    static SystemPopupPtr CreateWaitingBlockerData();

    /// These four lie beneath the others, so that a network error shows above them. An empty key means the usual text.
    static SystemPopupPtr CreateSkipDialog(const LocalizedString& header, const LocalizedString& text,
        Action skipCallback, Action continueCallback, Emoji emoji, const LocalizedString& skipBtnText,
        const LocalizedString& continueBtnText);
    static SystemPopupPtr CreateSkipQuestionDialog(Action skipQuestionCallback, Action continueQuestionCallback,
        const QString& headerKey = {}, const QString& textKey = {}, Emoji emoji = Emoji::None);
    static SystemPopupPtr CreateSkipExerciseDialog(Action skipExerciseCallback, Action continueExerciseCallback,
        const QString& headerKey = {}, const QString& textKey = {}, Emoji emoji = Emoji::None);
    static SystemPopupPtr CreateStudyInfoDialog(const LocalizedString& header, const LocalizedString& text,
        const LocalizedString& buttonWeb, const LocalizedString& buttonClose, Action webCallback);

private:
    void ShowIfTranslated(const ContentDataPtr& content, const LocalizedString& text);

    ContentDataPtr _background;
    ContentDataPtr _header;
    ContentDataPtr _text;
    ContentDataPtr _horizontalButtons;
    ContentDataPtr _verticalButtons;
    ContentDataPtr _scrollableContent;
    ContentDataPtr _backKeyButton;
};

}
