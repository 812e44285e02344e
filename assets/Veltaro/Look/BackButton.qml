import Veltaro.Kit

IconButton {
    key: "BackButton"
    icon: "back"
    term: "spoken_back"

    BackKeyTarget { kind: BackKeyTarget.Back }
}
