#pragma once

#include "host/core/Owner.h"
#include "host/values/Vector.h"
#include "ui/framework/templates/ContentData.h"

#include <functional>
#include <optional>

namespace Quorvane::Veltaro {

/// Stands a content upright, and where a window wider than high does not show all of it so, tries it side by side. It
/// keeps that where less of the content is then out of view, and otherwise stands it upright again. Each arrangement is
/// measured by its owner once it has been laid out, in a later frame than the one in which it was set.
///
/// It keys on the window's size: a view's own height may change with what the arrangement does to the page around it,
/// as where a question is pinned above its answers, and the trial would then begin again and again.
class UprightOrBeside {
public:
    enum class Trial { None, Upright, Beside, Done };

    /// Sets the arrangement, beside or upright; true where anything changes.
    explicit UprightOrBeside(std::function<bool(bool beside)> arrange);

    /// Stands the content upright where it was not arranged for this window yet; true where anything changes.
    bool Begin(Vector2 window);
    /// Takes the measure of the arrangement that stands, as pixels of the content out of view, and tries the next one
    /// where there is one. True where the arrangement changes, which is then measured again.
    bool Follow(Vector2 window, float hidden);
    /// As for a new content, which is arranged anew whatever the window.
    void Forget();

    std::optional<Vector2> ArrangedFor() const { return _arrangedFor; }
    /// The arrangement that waits to be measured, or Done.
    Trial Tried() const { return _trial; }
    bool IsBeside() const { return _beside; }

    /// Of a side-by-side content's rows, skipping those that are gone. True where one of them changes.
    static bool SetBeside(const std::vector<Ref<ContentData>>& rows, bool beside);

private:
    bool Arrange(bool beside);

    std::function<bool(bool)> _arrange;
    std::optional<Vector2> _arrangedFor;
    Trial _trial = Trial::None;
    bool _beside = false;
    float _hiddenUpright = 0;
};

}
