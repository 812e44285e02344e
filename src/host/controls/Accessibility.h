#pragma once

/// Shows the scene's controls to assistive technology, as the children of the window. It costs nothing until asked.
namespace Quorvane::Accessibility {

void Install();

}
