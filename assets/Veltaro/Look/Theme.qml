pragma Singleton
import QtQuick

// The app's look. Sizes are for a screen of 1080 x 1920. Every text colour has a contrast of 4.5 : 1 or more on
// `page` and on `card`.
QtObject {
    readonly property color page: "#FFFFFF"
    readonly property color card: "#F5F5F5"
    readonly property color cardPressed: "#E2E2E6"
    readonly property color line: "#D6D6DC"
    readonly property color outline: "#8C8C94"
    readonly property color text: "#4A4A4A"
    readonly property color heading: "#333338"
    readonly property color mutedText: "#6B6B70"
    readonly property color accent: "#545CC4"
    readonly property color accentPressed: "#383E94"
    readonly property color accentWash: "#E4E6F8"
    readonly property color textOnAccent: "#FFFFFF"
    readonly property color disabled: "#E2E2E6"
    readonly property color success: "#2F7D1B"
    readonly property color danger: "#C81E35"
    readonly property color dangerWash: "#FBE3E6"
    // For pictures and stars, never for text.
    readonly property color warm: "#F5B23D"
    readonly property color warmWash: "#FFF0DC"
    readonly property color scrim: "#8C1C1C28"
    readonly property color veil: "#D9FFFFFF"
    readonly property color shadow: "#33000000"
    readonly property color clear: "#00FFFFFF"
    // A tint for what is disabled.
    readonly property color dimmed: "#66FFFFFF"
    // A tint that makes a light colour dark enough to read.
    readonly property color shaded: "#969696"
    // A tint for what lies behind texts.
    readonly property color faint: "#12FFFFFF"

    readonly property real headerSize: 84
    readonly property real subheaderSize: 68
    readonly property real bodySize: 58
    readonly property real smallSize: 46
    // In hundredths of the font size.
    readonly property real lineSpacing: 10
    readonly property int regular: 400
    readonly property int semibold: 600
    readonly property int bold: 700

    readonly property real radius: 36
    readonly property real largeRadius: 56
    readonly property real round: 9999
    readonly property real hairline: 3
    readonly property real stroke: 5

    readonly property real margin: 60
    readonly property real gap: 30
    readonly property real smallGap: 16
    readonly property real touchSize: 144
    readonly property real buttonHeight: 156
    readonly property real iconSize: 76
}
