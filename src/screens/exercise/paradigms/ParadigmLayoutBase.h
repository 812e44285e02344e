#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// Base of the paradigm screens: a pause button, a time bar and the distraction overlay. One screen serves step after
/// step.
class ParadigmLayoutBase : public LayoutWrapperBase, public IPauseButtonLayout {
public:
    static constexpr auto PauseButtonId = "PauseButton";
    static constexpr auto TimeBarId = "TimeBar";

    /// Also clears away the background and any slide-up panel.
    void Create(bool forceReinstantiation = false) override;

    const ContentDataPtr& PauseButton() const override { return _pauseButton; }
    const ContentDataPtr& TimeBar() const { return _timeBar; }
    void UpdateFillOfTimeBar(float amount);

    void ShowDistraction();
    void HideDistraction();

    /// No answer is taken until the screen shows its next question.
    virtual void BlockInput() = 0;

protected:
    /// The instruction at the top of the screen, under the headerKey, is hidden while a small notification lies over
    /// it, also as the notification fades, so that the two never show through each other as one line.
    ParadigmLayoutBase(const QString& layoutId, const QString& headerKey);

    /// Marks on the time bar how much time was left at the answer.
    void MarkAnswerTime();
    void ClearAnswerTime();

private:
    ContentDataPtr _pauseButton;
    ContentDataPtr _timeBar;
    LayoutDataPtr _distraction;
    float _currentFill = 0;
};

}
