import Veltaro.Kit

IconButton {
    key: "CloseButton"
    icon: "close"
    term: "spoken_close"

    KeyboardButtonTrigger { KeyboardPress {} }
}
