import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    padding: 38
    spacing: 40

    SveldImage { id: background; color: Theme.card; radius: Theme.radius }
    ValueApplier { id: applier; target: background }
    StateChanger {
        id: looks
        ActivenessUiState { state: "available"; object: ring }
        ActivenessUiState { state: "available"; object: action; isActive: true }
        ActivenessUiState { state: "waiting"; object: ring; isActive: true }
        ActivenessUiState { state: "waiting"; object: action }
        ActivenessUiState { state: "finished"; object: ring }
        ActivenessUiState { state: "finished"; object: action; isActive: true }
    }
    Content {
        Value { name: "State"; target: looks; method: "SetState" }
        Value { name: "Text"; target: label; property: "text" }
        Value { name: "ButtonText"; target: action; property: "text" }
        Value { name: "ButtonInteractable"; target: action.button; property: "interactable" }
        Value { name: "WaitingFillAmount"; target: ring.fill; method: "SetFillAmount" }
        Value { name: "BackgroundColor"; target: applier; method: "SetColor" }
    }

    HStack {
        spacing: 44

        ProgressRing {
            id: ring
            active: false
            size: 190

            Icon { icon: "clock"; ScaledRect { margins: 54 } }
        }
        WideLabel { id: label; color: Theme.heading; fontSize: 54; fontWeight: Theme.semibold }
    }
    FilledButton { id: action }
}
