import Veltaro.Host
import Veltaro.Sveld

// Keeps all input from what lies behind, and darkens it while "IsVisible".
SceneObject {
    property alias key: content.key

    InteractionArea {}
    Content {
        id: content
        Value { name: "IsVisible"; target: shade; property: "active" }
    }

    Card { id: shade; color: Theme.scrim; radius: 0 }
}
