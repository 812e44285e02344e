import Veltaro.Look
import Veltaro.Paradigms

TrialScreen {
    body: [
        Stimulus { key: "StimulusImageTop"; pivotInRoom: "0.5,0"; marks: Ring { key: "CircleTop" } },
        Gap { size: Theme.gap },
        Stimulus { key: "StimulusImageBottom"; pivotInRoom: "0.5,1"; marks: Ring { key: "CircleBottom" } },
        Controls {
            AnswerButton { key: "NoDifferenceToggle" }
        }
    ]
}
