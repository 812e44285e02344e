import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// All answers look alike, so that none is suggested.
Choice {
    id: root

    values: Value { name: "Text"; target: label; property: "text" }

    SveldLayoutElement { minHeight: Theme.buttonHeight; preferredWidth: 0; flexibleWidth: 1 }

    Label {
        id: label
        alignment: TextAnchor.MiddleCenter
        color: root.isOn ? Theme.textOnAccent : Theme.accent
        fontWeight: Theme.semibold
        graphic.fitting: FittingMode.StayInBounds
        graphic.minFontSize: Theme.smallSize
        ScaledRect { margins: [Theme.gap, Theme.gap, 8, 8] }
    }
}
