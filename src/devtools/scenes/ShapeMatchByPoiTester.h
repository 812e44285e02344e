#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"
#include "ui/kit/drawing/UiShapeController.h"

namespace Quorvane::Veltaro {

/// Has two shapes drawn and prepared step by step, and shows how well the second matches the first, scored as the
/// symbols of the digit-symbol task are.
class ShapeMatchByPoiTester : public Component {
private:
    enum class State { DrawSource, DoSourceOperations, DrawTarget, DoTargetOperations, MatchResults, Count };
    using Operation = void (UiShapeController::*)();

    void OnCreate() override;
    void Continue();
    void Enter(State state);
    void ClearLines();
    void DoOperationAndUpdate(Operation operation);
    void ShowScore();

    bool IsDrawing() const { return _state == State::DrawSource || _state == State::DrawTarget; }
    bool IsAtSource() const { return _state < State::DrawTarget; }
    ContentData& Part(const QString& key) const;
    UiShapeController& Controller(const QString& key) const;
    UiShapeController& CurrentController() const { return Controller(IsAtSource() ? "Source" : "Target"); }

    std::shared_ptr<LayoutWrapperBase> _screen;
    State _state = State::DrawSource;
};

}
