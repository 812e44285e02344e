/*
 * Declares an observer that adds no public members of its own: it is driven by the events and the
 * layout signal to which Initialize connects it, and by its base.
 */
#pragma once

#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/run/paradigms/BaseParadigmObserver.h"
#include "screens/exercise/paradigms/FaceNameLayout.h"

namespace Quorvane::Veltaro {

/// Runs the steps in which names are learned for faces, and chosen for them later.
class FaceNameObserver : public BaseParadigmObserver<FaceNameObserver, FaceNameLayout> {
private:
    void Initialize() override;
    void StepTimedOut(const StepArgs& args) override;
    // A skip or time-out has no selected name, which nullopt keeps apart from an id.
    void RecordWithoutAnswer(StepStatus status) override { Record(status, std::nullopt); }

    void OnLearningRequested(const FaceNameLearningRequestArgs& args);
    void OnRetrievalRequested(const FaceNameRetrievalRequestArgs& args);
    void OnOptionSelected(int nameId);
    void OnAnswered(const FaceNameRetrievalAnswerArgs& args);
    void Record(StepStatus status, std::optional<int> selectedNameId) const;
};

}
