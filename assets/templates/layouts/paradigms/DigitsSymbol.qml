import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look
import Veltaro.Paradigms

SceneObject {
    component LegendRow: HStack {
        id: row

        property alias key: content.key

        alignment: TextAnchor.MiddleCenter
        spacing: Theme.smallGap
        Unshrinkable {}
        Content { id: content; contentParent: row }
    }

    SveldImage { color: Theme.page }
    Layout {}

    // In landscape the legend stands beside the board, and the pause button at the legend's corner.
    VStack {
        spacing: Theme.smallGap
        group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal, childForceExpandHeight: true } })

        VStack {
            spacing: Theme.smallGap
            SveldLayoutElement { minWidth: 0; preferredWidth: 0; configs: ({ Landscape: { flexibleWidth: 1 } }) }

            SceneObject {
                SveldLayoutElement { minHeight: 200 }

                TimeBar { key: "TimeBar"; ScaledRect { anchor: TextAnchor.UpperCenter; height: 24; margins: [Theme.margin, 220, 88, 0] } }
                TextContent {
                    key: "InfoText"
                    alignment: TextAnchor.MiddleCenter
                    color: Theme.heading
                    fontWeight: Theme.semibold
                    graphic.fitting: FittingMode.StayInBounds
                    graphic.minFontSize: Theme.smallSize
                    ScaledRect { margins: [Theme.margin, Theme.margin, 24, 8] }
                }
            }
            LegendRow { key: "FirstRow" }
            LegendRow { key: "SecondRow" }
        }
        VStack {
            spacing: Theme.smallGap
            SveldLayoutElement { minWidth: 0; preferredWidth: 0; preferredHeight: 0; flexibleHeight: 1; configs: ({ Landscape: { flexibleWidth: 1 } }) }

            SceneObject {
                SveldLayoutElement { preferredHeight: 0; flexibleHeight: 1 }

                SceneObject {
                    ScaledRect { margins: [Theme.margin, Theme.margin, Theme.smallGap, 0] }
                    Content { key: "Artboard" }

                    SceneObject {
                        ScaledRect { anchor: TextAnchor.UpperCenter; width: 168; height: 168 }
                        Content { key: "TargetNumberLocation" }
                    }
                    IconButton {
                        key: "Trash"
                        icon: "trash"
                        term: "spoken_erase"
                        ScaledRect { anchor: TextAnchor.UpperRight; width: Theme.touchSize; height: Theme.touchSize; offset: "12,-12" }
                    }
                    Card {
                        ScaledRect { margins: [0, 0, 192, 0] }

                        Card { color: Theme.outline; outline: Theme.hairline }
                        TextContent {
                            key: "Placeholder"
                            alignment: TextAnchor.MiddleCenter
                            color: Theme.mutedText
                            ScaledRect { margins: Theme.margin }
                        }
                        SceneObject {
                            InteractionArea {}
                            UiLineDrawer { id: drawer; maxLines: 50; firstLine: Stroke { color: Theme.heading; thickness: 20 } }
                            UiShapeController { lineDrawer: drawer }
                            Content {
                                key: "DrawArea"
                                Value { name: "ClearLines"; target: drawer; method: "ClearLines" }
                            }
                        }
                        SymbolView {
                            id: correction
                            stroke: Stroke { color: Theme.success; thickness: 26 }
                            ScaledRect { margins: Theme.margin }
                            CanvasGroup { id: correctionFade }
                            Content {
                                key: "TrainingOverlay"
                                Value { name: "Symbol"; target: correction.applier; method: "SetSymbol" }
                                Value { name: "Alpha"; target: correctionFade; property: "alpha" }
                            }
                        }
                    }
                }
                Card {
                    ScaledRect { margins: [Theme.margin, Theme.margin, Theme.gap, 0] }
                    Content { key: "SortBoard" }

                    SceneObject {
                        id: numberArea
                        ScaledRect { margins: [20, 20, 90, 72] }
                        // The tiles, which get no larger than their room.
                        ChildSizer { size: Theme.touchSize }
                        Content { key: "NumberArea"; contentParent: numberArea }
                    }
                }
            }
            BottomBar { FilledButton { key: "ContinueButton" } }
        }
    }

    // Neither takes the pointer: the time runs, so a stroke may begin while the number is still on its way.
    SceneObject {
        SveldImage { color: Theme.page; raycastTarget: false }
        CanvasGroup { id: veil }
        Content {
            key: "Overlay"
            Value { name: "Alpha"; target: veil; property: "alpha" }
        }
    }
    Card {
        anchorMin: "0.5,0.5"
        anchorMax: "0.5,0.5"
        color: Theme.accent
        graphic.raycastTarget: false

        SizeDeltaSizer { id: numberSizer; width: 480; height: 480 }
        Content {
            key: "CurrentNumber"
            Value { name: "Number"; target: number; property: "text" }
            Value { name: "SizingEnabled"; target: numberSizer; property: "enabled" }
        }

        Label {
            id: number
            alignment: TextAnchor.MiddleCenter
            color: Theme.textOnAccent
            fontSize: 360
            fontWeight: Theme.bold
            graphic.fitting: FittingMode.StayInBounds
            graphic.minFontSize: Theme.smallSize
        }
    }

    SceneObject {
        InteractionArea {}
        Content { key: "InteractionBlocker" }
    }
    PauseButton {
        ScaledRect {
            anchor: TextAnchor.UpperRight
            width: Theme.touchSize
            height: Theme.touchSize
            // Half the width of the screen further left in landscape.
            offset: ({ size: "-48,-28", configs: { Landscape: { size: "-1008,-28", scaling: ["PixelWidth", "StaticMethod1"] } } })
        }
    }
}
