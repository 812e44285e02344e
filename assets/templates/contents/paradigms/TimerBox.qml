import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// A ring that empties around the time that is left, above a text.
VStack {
    alignment: TextAnchor.UpperCenter
    padding: [0, 0, Theme.gap, 0]
    spacing: Theme.margin
    stretches: false

    Content {
        Value { name: "TimerFill"; target: ring.fill; method: "SetFillAmount" }
        Value { name: "TimerText"; target: time; property: "text" }
        Value { name: "InfoText"; target: info; property: "text" }
    }

    ProgressRing {
        id: ring
        size: 460
        thickness: 28

        Label {
            id: time
            alignment: TextAnchor.MiddleCenter
            fontSize: Theme.subheaderSize
            fontWeight: Theme.bold
        }
    }
    Label { id: info; alignment: TextAnchor.UpperCenter }
}
