import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// The roots of the display layers, from back to front. resources/LayoutManager.qml says how each one queues.
SceneObject {
    name: "DefaultCanvas"

    component Layer: SceneObject {
        SceneObject { tag: "FadeOut" }
        SceneObject { tag: "Display" }
        SceneObject { tag: "FadeIn" }
        SceneObject { tag: "BlockInput"; active: false; InteractionArea {} }
    }

    SveldInput { id: input }
    SveldInputModule { customInput: input }
    BackKey {}
    FieldFocus {}

    Layer { tag: "BackgroundLayout" }
    Layer { tag: "ForegroundLayout" }
    Layer { tag: "Overlay" }
    Layer { tag: "SlideOverlay" }
    Layer { tag: "Popup" }
    // Beneath the popups that tell a tester how the report has fared.
    SceneObject { name: "BugReporting" }
    Layer { tag: "Loading" }
    Layer { tag: "SystemPopup" }
    Layer { tag: "Notifications" }
}
