#pragma once

#include "exercise/model/steps/InformationStep.h"
#include "ui/kit/base/LayoutWrapperBase.h"
#include "ui/kit/fitting/UprightOrBeside.h"

namespace Quorvane::Veltaro {

/// Shows pages of texts and pictures one below the other, and dims those that have been read.
class InformationPanelLayout : public LayoutWrapperBase, public ICloseButtonLayout {
public:
    static constexpr float INACTIVE_ALPHA = 0.3333f;

    InformationPanelLayout();

    /// Clear it to forget the earlier pages.
    const ContentDataPtr& MainContainer() const { return _mainContainer; }
    /// Hidden at first.
    const ContentDataPtr& CloseButton() const override { return _closeButton; }
    const ContentDataPtr& ContinueButton() const { return _continueButton; }

    void Create(bool forceReinstantiation = false) override;

    /// Each "~" in a text begins a new page. The callback runs once, after the last page.
    void ShowStep(const InformationStep& step, Action continueCallback = {});

private:
    /// Texts, and the pictures that follow them: beside them where the window is wider than high, else below them.
    struct TextAndPictures {
        ContentDataPtr row;
        ContentDataPtr texts;
        /// Made with the first picture.
        ContentDataPtr pictures;
    };

    void ShowNextPage();
    TextAndPictures AddTextAndPictures();
    void AddPart(IContainerData& container, const IInformationPart& part);
    ContentDataPtr AddSolvedText(IContainerData& container, const QString& contentId, const QString& text);
    void AddImage(TextAndPictures& row, const ImageInfoPtr& image);
    void Continue();
    void ScrollToPage();
    Routine ScrollToPageRoutine();
    /// Upright every row, which earlier pages keep; beside only those of the page being read. True where that moves
    /// anything.
    bool Arrange(bool beside);
    /// A page is read from its top, so its pictures share the height that the view leaves below the rest of it, and
    /// the whole page is seen at once. In a view too low for that they keep half of it upright, and the page scrolls;
    /// beside the text they take its height, and as much of the width as that asks, up to a half. False when the page
    /// has no picture.
    bool FitPicturesIntoView();
    /// Of the page being read, below the view scrolled to its top.
    float HiddenOfPage() const;
    /// Read from the top of the list, the page lies below this padding.
    float Padding() const;

    ContentDataPtr _mainContainer;
    ContentDataPtr _closeButton;
    ContentDataPtr _continueButton;
    /// The one being read comes first.
    std::vector<InformationParts> _pagesLeft;
    TextPlaceholders::Pairs _placeholders;
    Action _continueCallback;
    Ref<ContentData> _topOfPage;
    /// Its last part.
    Ref<ContentData> _bottomOfPage;
    std::vector<Ref<ContentData>> _picturesOfPage;
    std::vector<Ref<ContentData>> _rows;
    std::vector<Ref<ContentData>> _rowsOfPage;
    UprightOrBeside _fitting{[this](bool beside) { return Arrange(beside); }};
};

}
