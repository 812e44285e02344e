#include "screens/exercise/information/InformationPanelLayout.h"

#include "host/app/Screen.h"
#include "host/controls/ScrollRect.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/base/Transition.h"
#include "ui/kit/fitting/GapHeight.h"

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
// Where the window is wider than high, they stand beside such a text instead, which keeps the larger share of the
// width, so that it stays short enough to be read whole; a wide picture, as the vision test's example pair, takes up
// to half of it, so that it is big enough to be made out.
constexpr float TextsShareOfWidth = 0.75f;
constexpr float MostPicturesShareOfWidth = 0.5f;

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
    _rowsOfPage.clear();
    _fitting.Forget();
    const InformationParts& parts = _pagesLeft.front();
    const bool hasPictures =
        std::ranges::any_of(parts, [](const auto& part) { return part->Type() == InfoType::Image; });
    // A text after a picture begins a row of its own, so that each picture stays beside the texts before it.
    TextAndPictures row;
    for (const auto& part : parts) {
        const bool isPicture = part->Type() == InfoType::Image;
        if (!hasPictures) {
            AddPart(*_mainContainer, *part);
            continue;
        }
        if (!row.texts || (!isPicture && row.pictures))
            row = AddTextAndPictures();
        if (isPicture)
            AddImage(row, dynamic_cast<const ImagePart&>(*part).ImageInfo());
        else
            AddPart(*row.texts, *part);
    }
    _bottomOfPage = _mainContainer->Contents().empty() ? nullptr : _mainContainer->Contents().back().get();
    _mainContainer->AddSpace();
    _topOfPage = _mainContainer->Contents()[firstIndex].get();
    ScrollToPage();
}

InformationPanelLayout::TextAndPictures InformationPanelLayout::AddTextAndPictures()
{
    const ContentDataPtr row = _mainContainer->AddContent(Contents::SideBySide);
    _rows.push_back(row.get());
    _rowsOfPage.push_back(row.get());
    const ContentDataPtr texts = row->AddContent(Contents::Column);
    texts->SetValueOverride(Contents::Column.Value.Share, TextsShareOfWidth);
    return {row, texts, nullptr};
}

void InformationPanelLayout::AddPart(IContainerData& container, const IInformationPart& part)
{
    switch (part.Type()) {
    case InfoType::Header:
        AddSolvedText(container, Contents::HeaderAutoHeight, part.Content());
        break;
    case InfoType::SecondaryHeader:
        AddSolvedText(container, Contents::SecondaryHeaderAutoHeight, part.Content());
        break;
    case InfoType::Text:
        AddSolvedText(container, Contents::TextAutoHeight, part.Content());
        break;
    case InfoType::Image:
        break;
    case InfoType::RawHeader:
        StyleRawHeader(*AddSolvedText(container, Contents::Header, part.Content()));
        break;
    }
}

ContentDataPtr InformationPanelLayout::AddSolvedText(
    IContainerData& container, const QString& contentId, const QString& text)
{
    ContentDataPtr content = container.AddContent(contentId);
    content->SetValueOverride(Contents::Text.Value.Text, TextPlaceholders::Solve(text, _placeholders));
    return content;
}

void InformationPanelLayout::AddImage(TextAndPictures& row, const ImageInfoPtr& image)
{
    if (row.pictures) {
        row.pictures->AddSpace();
    } else {
        // Between the text and the pictures: upright it parts them, and beside the text it takes no height.
        row.row->AddSpace();
        row.pictures = row.row->AddContent(Contents::Column);
        row.pictures->SetValueOverride(Contents::Column.Value.Share, 1 - TextsShareOfWidth);
    }
    const Ref<ContentData> content = row.pictures->AddContent(Contents::Image).get();
    _picturesOfPage.push_back(content);
    image->LoadTexture(Bind(this, [this, content, image] {
        const TexturePtr& texture = image->Texture();
        if (!content || !texture)
            return;
        content->SetValueOverride(Contents::Image.Value.Texture, texture);
        content->SetValueOverride(
            Contents::Image.Value.AspectRatio, static_cast<float>(texture->Width()) / texture->Height());
        // Measured without it, the page would have been arranged for a picture of no size.
        _fitting.Forget();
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
    if (_fitting.Begin(Screen::Size())) {
        co_await NextFrame();
        co_await WaitForEndOfFrame();
    }
    // The pictures take their room in each arrangement before it is measured.
    while (FitPicturesIntoView()) {
        co_await NextFrame();
        co_await WaitForEndOfFrame();
        if (!_topOfPage || !_fitting.Follow(Screen::Size(), HiddenOfPage()))
            break;
        co_await NextFrame();
        co_await WaitForEndOfFrame();
    }
    if (!_topOfPage || !_topOfPage->Object())
        co_return;

    const auto* view = _mainContainer->FindComponent<ScrollRect>();
    const auto hidden = static_cast<float>(view->Content()->height() - view->Viewport()->height());
    const auto read = static_cast<float>(_topOfPage->Object()->y() - _mainContainer->Contents().front()->Object()->y());
    _mainContainer->SetValueOverride(
        Parts.MainContainer.Value.ScrollPosition, hidden > read ? (hidden - read) / hidden : 0.0f);
}

bool InformationPanelLayout::Arrange(bool beside)
{
    std::erase_if(_rows, [](const Ref<ContentData>& row) { return !row; });
    return UprightOrBeside::SetBeside(beside ? _rowsOfPage : _rows, beside);
}

float InformationPanelLayout::Padding() const
{
    return static_cast<float>(_mainContainer->Contents().front()->Object()->y());
}

bool InformationPanelLayout::FitPicturesIntoView()
{
    std::erase_if(_picturesOfPage, [](const Ref<ContentData>& picture) { return !picture || !picture->Object(); });
    if (_picturesOfPage.empty() || !_bottomOfPage || !_bottomOfPage->Object())
        return false;

    // What follows the page may stay hidden.
    const float padding = Padding();
    const SceneObject* view = _mainContainer->FindComponent<ScrollRect>()->Viewport();
    const auto height = static_cast<float>(view->height());
    const auto count = static_cast<float>(_picturesOfPage.size());
    const auto share = [this, count](float room) {
        for (const Ref<ContentData>& picture : _picturesOfPage)
            picture->SetValueOverride(Contents::Image.Value.MaxHeight, room / count);
    };
    if (_fitting.IsBeside()) {
        const float room = height - 2 * padding;
        share(room);
        // As wide as the widest picture is at that height, between the text's share and half the row.
        float widest = 0;
        for (const Ref<ContentData>& picture : _picturesOfPage)
            widest = std::max(widest, picture->GetValueTypeOverride(Contents::Image.Value.AspectRatio, 0.0f));
        for (const Ref<ContentData>& row : _rowsOfPage) {
            if (!row || !row->Object() || row->Contents().size() < 3)
                continue;
            const float wanted = widest * room / count / static_cast<float>(row->Object()->width());
            const float pictures = std::clamp(wanted, 1 - TextsShareOfWidth, MostPicturesShareOfWidth);
            row->Contents().front()->SetValueOverride(Contents::Column.Value.Share, 1 - pictures);
            row->Contents().back()->SetValueOverride(Contents::Column.Value.Share, pictures);
        }
        return true;
    }

    const SceneObject* last = _bottomOfPage->Object();
    float taken = static_cast<float>(last->y() + last->height() - _topOfPage->Object()->y()) + padding;
    for (const Ref<ContentData>& picture : _picturesOfPage)
        taken -= static_cast<float>(picture->Object()->height());
    // Its gaps may give way while it fits, which they no longer do once its pictures take the room.
    const auto& contents = _mainContainer->Contents();
    for (auto each = std::ranges::find(contents, _topOfPage.Get(), &ContentDataPtr::get); each != contents.end();
         ++each) {
        for (const GapHeight* gap : (*each)->Object()->GetComponentsInChildren<GapHeight>())
            taken += gap->FullHeight() - gap->Height();
        if (each->get() == _bottomOfPage.Get())
            break;
    }
    const float left = height - taken;
    share(left >= height * LeastShareOfView ? left : height * ShareOfViewBelowALongText);
    return true;
}

float InformationPanelLayout::HiddenOfPage() const
{
    const SceneObject* last = _bottomOfPage ? _bottomOfPage->Object() : nullptr;
    if (!last || !_topOfPage->Object())
        return 0;
    const auto page = static_cast<float>(last->y() + last->height() - _topOfPage->Object()->y());
    const auto view = static_cast<float>(_mainContainer->FindComponent<ScrollRect>()->Viewport()->height());
    return std::max(0.0f, page + Padding() - view);
}

}
