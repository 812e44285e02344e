#pragma once

#include "host/scene/SceneObject.h"

namespace Quorvane {

class Toggle;

/// Keeps at most one of its enabled toggles on. It never switches one on by itself: that would be an answer.
class ToggleGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowSwitchOff READ AllowsSwitchOff WRITE SetAllowSwitchOff)

public:
    /// Whether a click on the toggle that is on switches it off. Code always can.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    /// Null when none is on.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept);

    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}
