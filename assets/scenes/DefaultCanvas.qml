import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// The roots of the display layers, from back to front. resources/LayoutManager.qml says how each one queues.
SceneObject {
    name: "DefaultCanvas"

    // During a transition the blocker lies over what leaves, and beneath what stays and what comes in.
    component Layer: SceneObject {
        SceneObject { tag: "FadeOut" }
        SceneObject { tag: "BlockInput"; active: false; InteractionArea {} }
        SceneObject { tag: "Display" }
        SceneObject { tag: "FadeIn" }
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
