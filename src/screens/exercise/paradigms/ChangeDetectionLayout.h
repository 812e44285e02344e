#pragma once

#include "exercise/model/stimuli/Stimuli.h"
#include "screens/exercise/paradigms/TrialLayout.h"

namespace Quorvane::Veltaro {

/// Base of the screens that show a picture to memorize, and then ask where it has changed.
class ChangeDetectionLayout : public TrialLayout {
public:
    const ContentDataPtr& Header() const { return _header; }
    const StimulusPicture& Picture() const { return _picture; }
    const ContentDataPtr& NothingChangedButton() const { return _nothingChangedButton; }

    virtual void SetLocalizedTexts();

protected:
    explicit ChangeDetectionLayout(const QString& layoutId);

    void ShowMemorizePart(const ChangeStimulus& stimulus);
    void ShowAnswerPart(const ChangeStimulus& stimulus, bool isSame);
    /// With a full time bar, and these controls alone. Without any, the picture is only to be looked at.
    void ShowPicture(const QString& headerKey, const DynamicImageInfo& image, const ContentDataPtr& controls);
    ContentDataPtr AddControls(ContentDataPtr controls) { return _controls.emplace_back(std::move(controls)); }

private:
    /// Both points are (0, 0) for "nothing changed".
    virtual void ReportAnswer(bool hasSeenDifferences, Vector2 clickedLocation, Vector2 imageSizeOnScreen) const = 0;

    ContentDataPtr _header;
    StimulusPicture _picture;
    std::vector<ContentDataPtr> _controls;
    ContentDataPtr _nothingChangedButton;
};

}
