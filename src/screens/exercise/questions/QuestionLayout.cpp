/*
 * Keeps the question page in shape while it is shown. The question text exists twice, pinned above
 * the scroll view and inside the scrolling container, and one of the two is visible at a time.
 * Contents are appended in the order of the calls, so the question's texts have to be set before a
 * form adds its inputs. After that a routine runs frame by frame: it drops expired keyboard space,
 * moves the main button to where the window's shape wants it, lets the form follow the view and
 * then chooses between the two headers.
 */
#include "screens/exercise/questions/QuestionLayout.h"

#include "foundation/logging/LogExtensions.h"
#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "screens/exercise/questions/forms/AnswerForm.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {

namespace {

namespace Contents = Globals::Contents;
constexpr auto& Template = Globals::Layouts::Question;

constexpr float QuestionFontSize = 68;
constexpr double KeyboardSpaceLingerSeconds = 0.3333;
/// A longer question scrolls with its answers, which it would otherwise leave no room.
constexpr float MostPinnedShare = 0.4f;

QString WithInfoIcon(const QString& text)
{
    return text + LayoutConstants::Text::ThreeSpaces + LayoutConstants::EmojiAlias::InfoIcon;
}

}

QuestionLayout::QuestionLayout()
    : LayoutWrapperBase(Template, Globals::Tags::LayoutParent.ForegroundLayout, Transition::SlideUp())
    , _closeButton(Layout()->GetContent(Template.Content.CloseButton))
    , _backButton(Layout()->GetContent(Template.Content.BackButton))
    , _optionsButton(Layout()->GetContent(Template.Content.OptionsButton))
    , _header(Layout()->GetContent(Template.Content.Question))
    , _scrollView(Layout()->GetContent(Template.Content.ScrollView))
    , _mainContainer(Layout()->GetContainer(Template.Container.MainContainer))
    , _bottomContainer(Layout()->GetContainer(Template.Container.BottomContainer))
{
    for (const ContentDataPtr& part : {_closeButton, _backButton, _optionsButton, _header})
        part->SetVisible(false);
    // Started for each object made for the view, since a new object does not carry on the routine
    // of an earlier one.
    _scrollView->OnLinkedObjectCreated(this, [this](Content& view) { view.StartRoutine(FollowContents()); });
}

// Defined here because the header only declares AnswerForm, and the unique_ptr needs the complete
// type to delete the form.
QuestionLayout::~QuestionLayout() = default;

void QuestionLayout::Create(bool forceReinstantiation)
{
    LayoutWrapperBase::Create(forceReinstantiation);
    Helper::CloseBackground();
}

void QuestionLayout::ShowCloseButton(Action callback)
{
    _closeButton->SetVisible(true);
    _closeButton->AddCustomEvent(this, std::move(callback));
}

void QuestionLayout::ShowBackButton(Action callback)
{
    // A visible back button already has its click handler. A second call would add another, so it
    // is ignored and the first callback stays.
    if (_backButton->IsVisible() || !LayoutManager::CanNavigateBack(ParentTag()))
        return;
    if (!callback)
        callback = [this] { LayoutManager::NavigateBack(ParentTag()); };
    _backButton->SetVisible(true);
    _backButton->AddCustomEvent(this, std::move(callback));
}

ContentDataPtr QuestionLayout::SetQuestionInfo(
    const QString& questionText, const QString& shortDescription, const QString& longDescription)
{
    _longDescription = longDescription;
    if (!questionText.isEmpty())
        SetHeader(questionText, !longDescription.isEmpty());
    if (shortDescription.isEmpty())
        return nullptr;
    // With a question text, the header opens the long description and the short one stays plain.
    // Without it, the short description has to carry the button.
    if (questionText.isEmpty() && !longDescription.isEmpty())
        return AddMoreInformationButton(shortDescription);
    return AddSolvedText(Contents::TextAutoHeight, shortDescription);
}

void QuestionLayout::SetHeader(const QString& text, bool opensMoreInformation)
{
    constexpr auto& values = Contents::TextAutoHeightBold.Value;
    _headerInContainer =
        opensMoreInformation ? AddMoreInformationButton(text) : AddSolvedText(Contents::TextAutoHeightBold, text);
    // Copied from the content in the container, so that the pinned header shows the same solved
    // placeholders and, where there is one, the same info icon.
    _header->SetValueOverride(values.Text, *_headerInContainer->GetValueOverride(values.Text));
    for (const ContentDataPtr& header : {_header, _headerInContainer})
        header->SetValueOverride(values.OptimizedFontSize, QuestionFontSize);
    // The copy in the container got its click handler when it was added as a button. The pinned
    // one needs its own.
    if (opensMoreInformation)
        _header->AddCustomEvent(this, [this] { ShowMoreInformation(); });
}

ContentDataPtr QuestionLayout::AddSolvedText(const QString& contentId, const QString& text)
{
    ContentDataPtr content = _mainContainer->AddContent(contentId);
    content->SetValueOverride(Contents::Text.Value.Text, TextPlaceholders::Solve(text));
    return content;
}

ContentDataPtr QuestionLayout::AddMoreInformationButton(const QString& text)
{
    ContentDataPtr button = AddSolvedText(Contents::TextAutoHeightWithButtonBold, WithInfoIcon(text));
    button->AddCustomEvent(this, [this] { ShowMoreInformation(); });
    return button;
}

void QuestionLayout::ShowMoreInformation() const
{
    const auto page = ShowScreen<FullScreenContentPageLayout>();
    page->AddHeaderWithSpace("more_information");
    page->AddSpace();
    page->AddText(_longDescription);
}

void QuestionLayout::Reject(const QString& reason)
{
    LogError(this, "The question cannot be shown: " + reason);
    AddSecondaryText(_mainContainer, "question_cannot_be_shown");
}

void QuestionLayout::AddKeyboardSpace()
{
    // Cancels a removal that is still pending. When editing moves from one field to the next
    // within the delay, the space stays and the contents do not jump.
    _keyboardSpaceEnd.reset();
    if (!_keyboardSpace)
        _keyboardSpace = _mainContainer->AddContent(Contents::KeyboardSpace);
}

void QuestionLayout::RemoveKeyboardSpaceSoon()
{
    // Not at once: the press that ends the editing may be on the confirm button, which must not move from under it.
    _keyboardSpaceEnd = Clock::Now() + Clock::FromSeconds(KeyboardSpaceLingerSeconds);
}

void QuestionLayout::SetMainButton(ContentDataPtr space, ContentDataPtr button)
{
    _mainButtonSpace = std::move(space);
    _mainButton = std::move(button);
    // Placed at once, so a window on its side does not have to wait for the routine's next turn.
    PlaceMainButton();
}

void QuestionLayout::PlaceMainButton()
{
    if (!_mainButton)
        return;
    const bool pinned = Screen::Size().x > Screen::Size().y;
    const auto& below = _bottomContainer->Contents();
    // Nothing to do if the button already stands where it belongs. This lets the routine call the
    // method in each frame without taking contents out and adding them again.
    if (pinned == (std::ranges::find(below, _mainButton) != below.end()))
        return;
    if (_mainButtonSpace)
        _mainButtonSpace->SetVisible(!pinned);
    if (pinned) {
        _mainContainer->Remove(_mainButton);
        _bottomContainer->AddContent(_mainButton);
        return;
    }
    // Back at the end of the page, before the room kept for the keyboard.
    _bottomContainer->Remove(_mainButton);
    if (_keyboardSpace)
        _mainContainer->Remove(_keyboardSpace);
    _mainContainer->AddContent(_mainButton);
    if (_keyboardSpace)
        _mainContainer->AddContent(_keyboardSpace);
}

Routine QuestionLayout::FollowContents()
{
    while (true) {
        co_await NextFrame();
        // The pointer is emptied along with the removal, so that the next AddKeyboardSpace adds a
        // new content. The old end time may remain, because that call clears it.
        if (_keyboardSpace && _keyboardSpaceEnd && Clock::Now() >= *_keyboardSpaceEnd)
            _mainContainer->Remove(std::exchange(_keyboardSpace, {}));
        PlaceMainButton();
        co_await WaitForEndOfFrame();
        // Without a scene object there is no view to measure, and the form is left out for this
        // frame.
        const auto* view = Layout()->IsInScene() ? _scrollView->FindComponent<ScrollRect>() : nullptr;
        if (_form && view)
            _form->FollowView(*view);
        ValidateHeaderPosition();
    }
}

void QuestionLayout::ValidateHeaderPosition()
{
    if (!_headerInContainer || !Layout()->IsInScene())
        return;
    const auto* view = _scrollView->FindComponent<ScrollRect>();
    const float viewHeight = view->Viewport()->Size().y;
    // With a view of 1000 and contents of 1200 the excess is 200. Pinning a header of 300 makes
    // them 700 and 900, and the excess is still 200. That header is within the share of 400, while
    // one of 450 would stay in the container.
    const float excess = view->Content()->Size().y - viewHeight;
    // Moving the header changes both heights alike. The pixel of slack keeps rounding from moving it back.
    const bool pins = _header->IsVisible()
        ? excess > -1
        : excess > 0 && _headerInContainer->Object()->Size().y <= MostPinnedShare * viewHeight;
    // Both flags change together, so the question is neither shown twice nor lost.
    if (pins != _header->IsVisible()) {
        _header->SetVisible(pins);
        _headerInContainer->SetVisible(!pins);
    }
}

}
