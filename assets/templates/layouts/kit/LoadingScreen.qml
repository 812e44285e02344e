import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

VStack {
    alignment: TextAnchor.MiddleCenter
    padding: Theme.margin
    spacing: 80
    stretches: false

    Layout {}
    SveldImage { color: Theme.page }

    ProgressRing {
        id: ring
        size: 440
        thickness: 32
        Content { key: "LoadingCircle"; Value { name: "FillAmount"; target: ring.fill; method: "SetFillAmount"; initial: 0 } }

        Heading { key: "PercentageDisplay"; alignment: TextAnchor.MiddleCenter }
    }
    TextContent { key: "LoadingText"; alignment: TextAnchor.UpperCenter; graphic.elides: true }
}
