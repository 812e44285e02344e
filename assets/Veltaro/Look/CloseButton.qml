import Veltaro.Kit

IconButton {
    key: "CloseButton"
    icon: "close"
    term: "spoken_close"

    BackKeyTarget { kind: BackKeyTarget.Close }
}
