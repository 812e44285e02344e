#pragma once

#include <QPoint>

namespace Quorvane {

/// Watches one pixel of the X display, from a process of its own. It answers a red or green picture with a click, and
/// only looks at any other. For each picture that has gone it prints a line of three times, in milliseconds:
/// from its coming to the click's release, from there to its going, and from its coming to its going.
int RunOnlooker(QPoint watched, QPoint button, int pictures);

}
