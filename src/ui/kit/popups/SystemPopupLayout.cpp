/*
 * Builds the app's dialogs from a header, a text and a list of button descriptions. The static
 * factories differ in wording, styles and layer, and all of them end in Show, which constructs the
 * popup, adds the buttons in list order and then creates it. Buttons of either direction go
 * through AddButton, which also reveals their container. One button may be remembered as the
 * answer to the back key, and a press is passed on to it as a click.
 */
#include "ui/kit/popups/SystemPopupLayout.h"

#include "foundation/logging/LogExtensions.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/input/BackKey.h"

namespace Quorvane::Veltaro {
namespace {

using Buttons = std::vector<SystemPopupLayout::ButtonData>;
using enum ButtonStyle;

constexpr auto& Parts = Globals::Layouts::SystemPopup.Content;
constexpr auto& Layers = Globals::Tags::LayoutParent;

SystemPopupPtr Show(const QString& layer, const LocalizedString& header, const LocalizedString& text, Emoji icon,
    const Buttons& buttons)
{
    auto popup = std::make_shared<SystemPopupLayout>(header, text, icon, layer);
    for (const auto& button : buttons)
        popup->AddButtonFromButtonData(button);
    // The buttons of the list are in place before the popup is created. Callers get it back
    // afterwards and can still add more, since AddButton does not depend on this step.
    popup->Create();
    return popup;
}

SystemPopupPtr ShowMessage(const LocalizedString& header, const LocalizedString& text, Emoji icon, bool addOkButton)
{
    // Without the OK the popup has neither a button nor an answer to the back key, so the caller
    // has to add a way out or close it in code.
    return addOkButton ? SystemPopupLayout::CreateWithOkButton(header, text, icon)
                       : SystemPopupLayout::CreateWithoutButton(header, text, icon);
}

/// A key without translation would be of no use to a reader. A finished text, such as a message of the backend, is
/// passed as verbatim.
bool HasWording(const LocalizedString& text)
{
    // A missing translation and an empty one count the same.
    return !text.Translation().value_or("").isEmpty();
}

QString KeyOr(const QString& key, const QString& usualKey)
{
    return key.isEmpty() ? usualKey : key;
}

}

SystemPopupLayout::SystemPopupLayout(
    const LocalizedString& header, const LocalizedString& text, Emoji icon, const QString& parentTag)
    : LayoutWrapperBase(Globals::Layouts::SystemPopup, parentTag)
    , _background(Layout()->GetContent(Parts.Background))
    , _header(Layout()->GetContent(Parts.Header))
    , _text(Layout()->GetContent(Parts.Text))
    , _horizontalButtons(Layout()->GetContent(Parts.HorizontalButtons))
    , _verticalButtons(Layout()->GetContent(Parts.VerticalButtons))
    , _scrollableContent(Layout()->GetContent(Parts.ScrollableContent))
{
    LogInfoFormat(this, "[{0}] <color=\"orange\">{1}</color> - {2}", icon, header, text);
    ShowIfTranslated(_header, header);
    ShowIfTranslated(_text, text);
    // Both button containers start hidden, and AddButton shows the one it fills. A popup with
    // vertical buttons only thus never shows the horizontal container.
    _horizontalButtons->SetVisible(false);
    _verticalButtons->SetVisible(false);
    // The back key needs the scene object, which does not exist yet while the constructor runs, so
    // the target is added once it has been created.
    Layout()->OnLinkedObjectCreated(this, [this] {
        BackKeyTarget::AddTo(*Layout()->Object(), BackKeyTarget::Kind::Close, Bind(this, [this] {
            // The button is looked up at the press and not when the target is added, so
            // SetBackKeyButton still takes effect on a popup that is already shown. With no button
            // set, or one without a scene object, the press does nothing.
            if (SceneObject* button = _backKeyButton ? _backKeyButton->Object() : nullptr)
                BackKeyTarget::Click(*button);
        }));
    });
}

ContentDataPtr SystemPopupLayout::AddButton(
    const LocalizedString& text, Action callback, bool closeOnClick, const ContentDataPtr& container, ButtonStyle style)
{
    container->SetVisible(true);
    ContentDataPtr button = AddLocalized(container, ButtonTemplateOf(style), text, std::move(callback));
    // The callback was handed over with the button above, so this event comes second. Without
    // closeOnClick nothing here closes the popup, and that is left to the callback.
    if (closeOnClick)
        button->AddCustomEvent(this, [this] { Close(); });
    return button;
}

ContentDataPtr SystemPopupLayout::AddButtonHorizontal(
    const LocalizedString& text, Action callback, bool closeOnClick, ButtonStyle style)
{
    return AddButton(text, std::move(callback), closeOnClick, _horizontalButtons, style);
}

ContentDataPtr SystemPopupLayout::AddButtonVertical(
    const LocalizedString& text, Action callback, bool closeOnClick, ButtonStyle style)
{
    return AddButton(text, std::move(callback), closeOnClick, _verticalButtons, style);
}

// Buttons made from data always close the popup. For one that leaves it open, call
// AddButtonVertical or AddButtonHorizontal with closeOnClick false. If several entries of a list
// set AnswersBackKey, the last one wins, because each overwrites the one before.
ContentDataPtr SystemPopupLayout::AddButtonFromButtonData(const ButtonData& data)
{
    ContentDataPtr button =
        AddButton(data.Text, data.OnClick, true, data.IsVertical ? _verticalButtons : _horizontalButtons, data.Style);
    if (data.AnswersBackKey)
        SetBackKeyButton(button);
    return button;
}

void SystemPopupLayout::HideBackground()
{
    _background->SetValueOverride(Parts.Background.Value.IsVisible, false);
}

SystemPopupPtr SystemPopupLayout::CreateEmpty()
{
    // The caller fills the popup after it is shown, for instance through AddContent, and has to
    // name a back-key button itself if the key is to do anything.
    return CreateWithoutButton({}, {});
}

SystemPopupPtr SystemPopupLayout::CreateWithoutButton(
    const LocalizedString& header, const LocalizedString& text, Emoji icon)
{
    return CreateCustomQuestion(header, text, icon, {});
}

SystemPopupPtr SystemPopupLayout::CreateWithOkButton(const LocalizedString& header, const LocalizedString& text,
    Emoji icon, Action callback, const QString& okButtonTextKey)
{
    // The fields not named here keep their defaults, so the OK is a vertical button in the main
    // style. An empty okButtonTextKey gives "btn_ok".
    return CreateCustomQuestion(header, text, icon,
        {{.Text = KeyOr(okButtonTextKey, "btn_ok"), .OnClick = std::move(callback), .AnswersBackKey = true}});
}

// Info, warning and error differ only in the icon, so they look alike on the screen and can be
// told apart in the log.
SystemPopupPtr SystemPopupLayout::CreateInfo(
    const LocalizedString& header, const LocalizedString& text, bool addOkButton)
{
    return ShowMessage(header, text, Emoji::Info, addOkButton);
}

SystemPopupPtr SystemPopupLayout::CreateWarning(
    const LocalizedString& header, const LocalizedString& text, bool addOkButton)
{
    return ShowMessage(header, text, Emoji::Warning, addOkButton);
}

SystemPopupPtr SystemPopupLayout::CreateError(
    const LocalizedString& header, const LocalizedString& text, bool addOkButton)
{
    return ShowMessage(header, text, Emoji::Error, addOkButton);
}

SystemPopupPtr SystemPopupLayout::CreateYesNoQuestion(const LocalizedString& header, const LocalizedString& text,
    Action yesCallback, Action noCallback, ButtonStyle yesButtonStyle, ButtonStyle noButtonStyle)
{
    // "No" answers the back key, so leaving the popup that way never counts as consent. It runs
    // noCallback just as a tap does.
    return CreateCustomQuestion(header, text, Emoji::Question,
        {{"btn_yes", yesButtonStyle, std::move(yesCallback)},
            {.Text = "btn_no", .Style = noButtonStyle, .OnClick = std::move(noCallback), .AnswersBackKey = true}});
}

SystemPopupPtr SystemPopupLayout::CreateOkCancelQuestion(
    const LocalizedString& header, const LocalizedString& text, Action okCallback, Action cancelCallback)
{
    // The first entry is filled by position: text, style, callback, IsVertical. A field inserted
    // into ButtonData before these would shift the values. Both buttons set IsVertical to false
    // and so share the horizontal container.
    return CreateCustomQuestion(header, text, Emoji::Question,
        {{"btn_ok", Main, std::move(okCallback), false},
            {.Text = "btn_cancel",
                .Style = Secondary,
                .OnClick = std::move(cancelCallback),
                .IsVertical = false,
                .AnswersBackKey = true}});
}

SystemPopupPtr SystemPopupLayout::CreateCustomQuestion(
    const LocalizedString& header, const LocalizedString& text, Emoji emoji, const Buttons& buttonsData)
{
    return Show(Layers.SystemPopup, header, text, emoji, buttonsData);
}

SystemPopupPtr SystemPopupLayout::CreateWaitingBlockerData()
{
    // The one button has no callback and merely closes the popup. It is not marked for the back
    // key, so that key leaves the popup open.
    return CreateCustomQuestion("wait", "just wait", Emoji::None, {{"Hide", Main, {}, false}});
}

SystemPopupPtr SystemPopupLayout::CreateSkipDialog(const LocalizedString& header, const LocalizedString& text,
    Action skipCallback, Action continueCallback, Emoji emoji, const LocalizedString& skipBtnText,
    const LocalizedString& continueBtnText)
{
    // Uses the Popup layer instead of SystemPopup, which CreateCustomQuestion would choose.
    // Continuing answers the back key, so a press of it cannot skip anything.
    return Show(Layers.Popup, header, text, emoji,
        {{skipBtnText, SecondaryDangerous, std::move(skipCallback)},
            {.Text = continueBtnText, .OnClick = std::move(continueCallback), .AnswersBackKey = true}});
}

SystemPopupPtr SystemPopupLayout::CreateSkipQuestionDialog(Action skipQuestionCallback, Action continueQuestionCallback,
    const QString& headerKey, const QString& textKey, Emoji emoji)
{
    // The two keys are replaced one by one: with only textKey given, the header is still
    // "header_skip_question".
    return CreateSkipDialog(KeyOr(headerKey, "header_skip_question"), KeyOr(textKey, "text_skip_question"),
        std::move(skipQuestionCallback), std::move(continueQuestionCallback), emoji, "btn_skip_question",
        "btn_continue_question");
}

SystemPopupPtr SystemPopupLayout::CreateSkipExerciseDialog(Action skipExerciseCallback, Action continueExerciseCallback,
    const QString& headerKey, const QString& textKey, Emoji emoji)
{
    return CreateSkipDialog(KeyOr(headerKey, "header_skip_exercise"), KeyOr(textKey, "text_skip_exercise"),
        std::move(skipExerciseCallback), std::move(continueExerciseCallback), emoji, "btn_skip_exercise",
        "btn_continue_exercise");
}

SystemPopupPtr SystemPopupLayout::CreateStudyInfoDialog(const LocalizedString& header, const LocalizedString& text,
    const LocalizedString& buttonWeb, const LocalizedString& buttonClose, Action webCallback)
{
    // The web button closes the popup too, after webCallback has run. The close button has no
    // callback, so the caller is not told when the participant declines.
    return Show(Layers.Popup, header, text, Emoji::None,
        {{buttonWeb, Secondary, std::move(webCallback)},
            {.Text = buttonClose, .Style = Secondary, .AnswersBackKey = true}});
}

// Decided once, in the constructor: a content hidden here for want of wording is not shown again
// by this class if a translation turns up later.
void SystemPopupLayout::ShowIfTranslated(const ContentDataPtr& content, const LocalizedString& text)
{
    if (HasWording(text))
        Localize(content, Parts.Text.Value.Text, text);
    else
        content->SetVisible(false);
}

}
