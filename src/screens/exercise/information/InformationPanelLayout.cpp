#include "screens/exercise/information/InformationPanelLayout.h"

#include "host/controls/ScrollRect.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/base/Transition.h"

namespace Quorvane::Veltaro {

namespace {

namespace Contents = Globals::Contents;
constexpr auto& Parts = Globals::Layouts::InformationPanel.Content;

constexpr char16_t PageBreak = u'~';
// A page's pictures share what its text leaves of the view, so that both are seen at once. Where that is less than
// this share, as below a long text on a phone on its side, they take the second share of the view instead and scroll
// into it, rather than shrink until they cannot be made out.
constexpr float LeastShareOfView = 0.25f;
constexpr float ShareOfViewBelowALongText = 0.5f;

/// On its own it is a centred title. Here it stands among the other headers.
void StyleRawHeader(ContentData& header)
{
    header.SetValueOverride(Contents::Header.Value.Linespacing, 20);
    header.SetValueOverride(Contents::TextAutoHeight.Value.OptimizedFontSize, 84);
    header.SetValueOverride(Contents::TextAutoHeight.Value.HorizontalAlignment, QString("Left"));
}

/// Never empty: a step without parts still needs its continue button.
std::vector<InformationParts> SplitIntoPages(const InformationParts& parts)
{
    std::vector<InformationParts> pages(1);
    for (const auto& part : parts) {
        if (part->Type() != InfoType::Text || !part->Content().contains(PageBreak)) {
            pages.back().push_back(part);
            continue;
        }
        for (const QString& piece : part->Content().split(PageBreak)) {
            pages.back().push_back(std::make_shared<TextPart>(piece.trimmed(), InfoType::Text));
            pages.emplace_back();
        }
        pages.pop_back();
    }
    return pages;
}

}

InformationPanelLayout::InformationPanelLayout()
    : LayoutWrapperBase(
        Globals::Layouts::InformationPanel, Globals::Tags::LayoutParent.ForegroundLayout, Transition::SlideUp())
    , _mainContainer(Layout()->GetContent(Parts.MainContainer))
    , _closeButton(Layout()->GetContent(Parts.CloseButton))
    , _continueButton(Layout()->GetContent(Parts.ContinueButton))
{
    _closeButton->SetVisible(false);
    _continueButton->AddCustomEvent(this, [this] { Continue(); });
    Layout()->OnLinkedObjectCreated(this, [this] {
        // A turn of the screen gives the page another shape.
        if (const auto* scroll = _mainContainer->FindComponent<ScrollRect>(); scroll && scroll->Viewport()) {
            QQuickItem* view = scroll->Viewport();
            QObject::connect(view, &QQuickItem::heightChanged, view, Bind(this, [this] { ScrollToPage(); }));
        }
        ScrollToPage();
    });
}

void InformationPanelLayout::Create(bool forceReinstantiation)
{
    LayoutWrapperBase::Create(forceReinstantiation);
    Helper::ShowBackgroundCircles();
}

void InformationPanelLayout::ShowStep(const InformationStep& step, Action continueCallback)
{
    _pagesLeft = SplitIntoPages(step.Parts());
    _placeholders.assign(step.TextPlaceholders()->begin(), step.TextPlaceholders()->end());
    _continueCallback = std::move(continueCallback);

    const LocalizedString buttonText = step.ApiModel() ? step.ApiModel()->ContinueButtonText.value_or("") : "";
    Localize(_continueButton, Parts.ContinueButton.Value.Text,
        buttonText.ToString().isEmpty() ? "btn_continue" : buttonText);
    ShowNextPage();
}

void InformationPanelLayout::ShowNextPage()
{
    const size_t firstIndex = _mainContainer->Contents().size();
    _picturesOfPage.clear();
    for (const auto& part : _pagesLeft.front())
        AddPart(*part);
    _bottomOfPage = _mainContainer->Contents().empty() ? nullptr : _mainContainer->Contents().back().get();
    _mainContainer->AddSpace();
    _topOfPage = _mainContainer->Contents()[firstIndex].get();
    ScrollToPage();
}

void InformationPanelLayout::AddPart(const IInformationPart& part)
{
    switch (part.Type()) {
    case InfoType::Header:
        AddSolvedText(Contents::HeaderAutoHeight, part.Content());
        break;
    case InfoType::SecondaryHeader:
        AddSolvedText(Contents::SecondaryHeaderAutoHeight, part.Content());
        break;
    case InfoType::Text:
        AddSolvedText(Contents::TextAutoHeight, part.Content());
        break;
    case InfoType::Image:
        AddImage(dynamic_cast<const ImagePart&>(part).ImageInfo());
        break;
    case InfoType::RawHeader:
        StyleRawHeader(*AddSolvedText(Contents::Header, part.Content()));
        break;
    }
}

ContentDataPtr InformationPanelLayout::AddSolvedText(const QString& contentId, const QString& text)
{
    ContentDataPtr content = _mainContainer->AddContent(contentId);
    content->SetValueOverride(Contents::Text.Value.Text, TextPlaceholders::Solve(text, _placeholders));
    return content;
}

void InformationPanelLayout::AddImage(const ImageInfoPtr& image)
{
    _mainContainer->AddSpace();
    const Ref<ContentData> content = _mainContainer->AddContent(Contents::Image).get();
    _picturesOfPage.push_back(content);
    image->LoadTexture(Bind(this, [this, content, image] {
        const TexturePtr& texture = image->Texture();
        if (!content || !texture)
            return;
        content->SetValueOverride(Contents::Image.Value.Texture, texture);
        content->SetValueOverride(
            Contents::Image.Value.AspectRatio, static_cast<float>(texture->Width()) / texture->Height());
        ScrollToPage();
    }));
}

void InformationPanelLayout::Continue()
{
    if (_pagesLeft.empty())
        return;
    for (const ContentDataPtr& content : _mainContainer->Contents())
        content->SetValueOverride(Contents::Text.Value.Alpha, INACTIVE_ALPHA);

    _pagesLeft.erase(_pagesLeft.begin());
    if (!_pagesLeft.empty())
        ShowNextPage();
    else if (const Action callback = std::exchange(_continueCallback, {}))
        callback();
}

void InformationPanelLayout::ScrollToPage()
{
    if (!Layout()->IsInScene())
        return;
    Component* host = _mainContainer->LinkedObject();
    host->StopAllRoutines();
    host->StartRoutine(ScrollToPageRoutine());
}

Routine InformationPanelLayout::ScrollToPageRoutine()
{
    // Cleared pages leave the stack at the end of this frame.
    co_await NextFrame();
    co_await WaitForEndOfFrame();
    if (!_topOfPage || !_topOfPage->Object())
        co_return;
    if (FitPicturesIntoView()) {
        co_await NextFrame();
        co_await WaitForEndOfFrame();
    }

    const auto* view = _mainContainer->FindComponent<ScrollRect>();
    const auto hidden = static_cast<float>(view->Content()->height() - view->Viewport()->height());
    const auto read = static_cast<float>(_topOfPage->Object()->y() - _mainContainer->Contents().front()->Object()->y());
    _mainContainer->SetValueOverride(
        Parts.MainContainer.Value.ScrollPosition, hidden > read ? (hidden - read) / hidden : 0.0f);
}

bool InformationPanelLayout::FitPicturesIntoView()
{
    std::erase_if(_picturesOfPage, [](const Ref<ContentData>& picture) { return !picture || !picture->Object(); });
    if (_picturesOfPage.empty() || !_bottomOfPage || !_bottomOfPage->Object())
        return false;

    // Read from the top of the list, the page lies below its padding. What follows the page may stay hidden.
    const SceneObject* last = _bottomOfPage->Object();
    float taken = static_cast<float>(
        last->y() + last->height() - _topOfPage->Object()->y() + _mainContainer->Contents().front()->Object()->y());
    for (const Ref<ContentData>& picture : _picturesOfPage)
        taken -= static_cast<float>(picture->Object()->height());
    const auto view = static_cast<float>(_mainContainer->FindComponent<ScrollRect>()->Viewport()->height());
    const float left = view - taken;
    const float room = left >= view * LeastShareOfView ? left : view * ShareOfViewBelowALongText;
    for (const Ref<ContentData>& picture : _picturesOfPage)
        picture->SetValueOverride(Contents::Image.Value.MaxHeight, room / static_cast<float>(_picturesOfPage.size()));
    return true;
}

}
