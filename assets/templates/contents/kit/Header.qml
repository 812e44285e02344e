import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

Heading {
    id: root

    alignment: TextAnchor.MiddleCenter
    fontSize: 120
    values: Value { name: "HorizontalAlignment"; target: root.applier; method: "SetHorizontalAlignment" }
}
