#pragma once

#include <QtCore/qnamespace.h>

/// The state of the keys, for components that look at it once a frame.
namespace Quorvane::Keyboard {

/// A phone's back key is reported as this too.
constexpr Qt::Key BackKey = Qt::Key_Escape;

/// Each is true throughout the one frame that follows the event.
bool WentDown(Qt::Key key);
bool WentUp(Qt::Key key);
bool IsHeld(Qt::Key key);

/// For the window.
void Report(Qt::Key key, bool isDown);
void ReleaseAll();

}
