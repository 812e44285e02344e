import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    alignment: TextAnchor.MiddleCenter
    padding: Theme.margin
    spacing: Theme.margin
    stretches: false

    Layout {}

    Subheading { key: "ProgressText"; alignment: TextAnchor.MiddleCenter; IgnoredWhenEmpty {} }
    TextContent { key: "InfoText"; alignment: TextAnchor.MiddleCenter; IgnoredWhenEmpty {} }
    Card {
        color: Theme.accentWash
        radius: Theme.round

        SveldLayoutElement { minWidth: 400; minHeight: 400 }

        Heading { key: "Seconds"; color: Theme.accent; fontSize: 180; alignment: TextAnchor.MiddleCenter }
    }
    TextContent { key: "ContinueText"; alignment: TextAnchor.MiddleCenter; IgnoredWhenEmpty {} }
}
