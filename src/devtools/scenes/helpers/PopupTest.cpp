/*
 * Opens an information popup, a warning and two skip dialogs from one coroutine. The waits between
 * the calls spread them over time, so that each can be seen to arrive on top of what is already
 * open.
 */
#include "devtools/scenes/helpers/PopupTest.h"

#include "foundation/logging/LogExtensions.h"
#include "host/frames/Wait.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {

Routine PopupTest::ShowPopups()
{
    LogInfo(this, "start");
    // Texts of our own, which no table translates.
    const auto text = &LocalizedString::Verbatim;
    SystemPopupLayout::CreateInfo(text("Long Text test"),
        text("Lorem ipsum dolor sit amet, consectetur adipiscing elit. Phasellus luctus elit ut enim auctor, vitae "
             "tincidunt nulla pretium. Integer posuere, sapien at varius dictum, lacus augue gravida justo, non "
             "feugiat metus arcu sed nibh. Curabitur euismod, lorem quis facilisis tempor, mauris velit congue "
             "ligula, a viverra odio neque eget purus. Donec sodales turpis in mi porta, at commodo erat luctus id."));
    // One frame is enough to keep the two popups from being opened in the same frame.
    co_await NextFrame();
    SystemPopupLayout::CreateWarning(text("Popup test"), text("This is a simple popup"));
    co_await WaitForSeconds(1);
    // The empty braces pass default values in place of real arguments.
    SystemPopupLayout::CreateSkipQuestionDialog({}, {});
    co_await WaitForSeconds(1);
    SystemPopupLayout::CreateSkipExerciseDialog({}, {});
}

}
