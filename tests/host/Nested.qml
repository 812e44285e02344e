import Veltaro.Host

SceneObject {
    name: "Outer"

    SceneObject {
        name: "Corner"
        anchorMin: "1,1"
        anchorMax: "1,1"
        pivot: "1,1"
        sizeDelta: "100,50"
    }
    SceneObject {
        name: "Hidden"
        active: false
    }
}
