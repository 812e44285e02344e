import Veltaro.Host
import Veltaro.Sveld

// A line of a plain list, with an arrow if it leads to another page.
TappableRow {
    property alias title: title

    padding: [Theme.smallGap, 0, 36, 36]
    faceColor: Theme.clear
    disabledColor: Theme.clear
    values: [
        Value { name: "Title"; target: title; property: "text" },
        Value { name: "Arrow"; target: arrow; property: "active" }
    ]

    WideLabel { id: title }
    Icon { id: arrow; icon: "chevron-right" }
    Rule {
        SveldLayoutElement { ignoreLayout: true }
        ScaledRect { anchor: TextAnchor.LowerCenter; height: Theme.hairline }
    }
}
