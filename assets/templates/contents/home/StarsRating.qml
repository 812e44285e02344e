import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    alignment: TextAnchor.MiddleCenter
    stretches: false
    padding: Theme.gap
    spacing: Theme.smallGap

    InteractionArea {}
    SveldButton {
        tints: false
        Transitions { mode: Transitions.ColorTint; target: info.graphic; pressed: Theme.dimmed }
    }
    StateChanger {
        id: looks
        ActivenessUiState { state: "Rating_0"; object: first.filling }
        ActivenessUiState { state: "Rating_0"; object: second.filling }
        ActivenessUiState { state: "Rating_0"; object: third.filling }
        ActivenessUiState { state: "Rating_1"; object: first.filling; isActive: true }
        ActivenessUiState { state: "Rating_1"; object: second.filling }
        ActivenessUiState { state: "Rating_1"; object: third.filling }
        ActivenessUiState { state: "Rating_2"; object: first.filling; isActive: true }
        ActivenessUiState { state: "Rating_2"; object: second.filling; isActive: true }
        ActivenessUiState { state: "Rating_2"; object: third.filling }
        ActivenessUiState { state: "Rating_3"; object: first.filling; isActive: true }
        ActivenessUiState { state: "Rating_3"; object: second.filling; isActive: true }
        ActivenessUiState { state: "Rating_3"; object: third.filling; isActive: true }
    }
    Content {
        Value { name: "Rating"; target: looks; method: "SetState" }
        Value { name: "InfoText"; target: info; property: "text" }
        Value { name: "ShowInfoText"; target: caption; property: "active" }
        Value { name: "ShowBackgroundGraphic"; target: background; property: "active" }
    }

    component Star: Icon {
        property alias filling: filling

        icon: "star"
        color: Theme.outline
        size: 160

        Icon { id: filling; icon: "star-filled"; color: Theme.warm; ScaledRect { margins: -3 } }
    }

    Card { id: background; SveldLayoutElement { ignoreLayout: true } }
    HStack {
        spacing: Theme.gap

        Star { id: first }
        Star { id: second }
        Star { id: third }
    }
    HStack {
        id: caption
        spacing: Theme.smallGap

        Label { id: info; color: Theme.accent; fontWeight: Theme.semibold }
        Icon { icon: "info"; size: 60 }
    }
}
