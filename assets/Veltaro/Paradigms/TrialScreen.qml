import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// A task bar above `body`. The blocker covers the body alone, so a pause can still be taken.
VStack {
    property alias headerKey: bar.headerKey
    property alias body: body.data

    SveldImage { color: Theme.page }
    Layout {}

    TaskBar { id: bar }
    SceneObject {
        SveldLayoutElement { preferredHeight: 0; flexibleHeight: 1 }

        VStack { id: body }
        SceneObject {
            InteractionArea {}
            Content { key: "InteractionBlocker" }
        }
    }
}
