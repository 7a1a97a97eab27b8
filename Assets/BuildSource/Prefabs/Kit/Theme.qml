pragma Singleton
import QtQuick

// Ink wash on rice paper, with cinnabar seals. Sizes are in units of the 1920×1080 design.
QtObject {
    readonly property color paper: "#EFE6D0"
    readonly property color card: "#FAF4E4"
    readonly property color ink: "#23282D"
    readonly property color faintInk: "#5B6064"
    readonly property color mist: "#7F979B"
    readonly property color cinnabar: "#B23A2E"
    readonly property color jade: "#4E8570"
    readonly property color gold: "#B98F3C"
    readonly property color indigo: "#35557A"
    readonly property color line: "#BFB093"
    readonly property color well: "#E4D9BE"
    readonly property color shadow: "#3023282D"

    readonly property string font: "LXGW WenKai"
    readonly property int smallText: 24
    readonly property int bodyText: 30
    readonly property int largeText: 36
    readonly property int titleText: 46

    readonly property int thumb: 72
    readonly property int gap: 16
    readonly property int margin: 36

    function element(name) {
        return { "金": "#C9A54A", "木": "#5C9464", "水": "#4479A8", "火": "#C5503A", "土": "#96704A" }[name] ?? "#8A8F96"
    }
}
