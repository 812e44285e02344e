import Veltaro.Paradigms

TrialScreen {
    body: [
        Description {},
        Stimulus { key: "StimulusImage"; marks: Ring { key: "Circle" } },
        Controls {
            AnswerButton { key: "NothingChangedToggle" }
        }
    ]
}
