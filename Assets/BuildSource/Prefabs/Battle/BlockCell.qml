import QtQuick
import Kit

// The item takes its whole pitch, so that the pointer finds no gaps between cells.
Item {
    id: cell
    property real pitch: 100
    property int down: 0
    property int across: 0
    property alias address: image.address
    property string text
    property string effect
    property bool highlight: false
    property bool inviting: false
    property bool faint: false
    property string preview  // "", "fits" or "blocked"
    readonly property bool isLocked: address.endsWith("/7.png")
    // Ink on the pale pictures: a cell still to be opened may wear the empty one.
    readonly property bool isPale: isLocked || address.endsWith("/0.png")

    x: across * pitch
    y: down * pitch
    width: pitch
    height: pitch
    opacity: faint && preview === "" ? 0.3 : 1

    Picture { id: image; anchors { fill: parent; margins: Math.round(cell.pitch * 0.055) } }
    Rectangle {
        anchors.fill: cell.preview !== "" ? parent : image
        visible: cell.highlight || cell.inviting || cell.preview !== ""
        radius: cell.pitch * 0.12
        color: cell.preview === "fits" ? "#C070C79A" : cell.preview === "blocked" ? "#A0E8907F" : cell.inviting ? "#28FFE9A8" : "#38FFF3C8"
        border.color: cell.preview === "fits" ? "#2C6B50" : cell.preview === "blocked" ? "#8E2217" : cell.inviting ? "#D9962B" : "#FFDF8A"
        border.width: 4
    }
    Label {
        anchors.centerIn: parent
        visible: cell.pitch >= 32  // in a smaller cell the colour alone tells the element
        text: cell.preview === "blocked" ? "×" : cell.text
        dark: !cell.isPale
        opacity: cell.isLocked ? 0.7 : 1
        font.pixelSize: Math.max(Theme.smallText, Math.round(cell.pitch / 2))
        style: cell.isLocked ? Text.Normal : Text.Raised
        styleColor: "#5023282D"
    }
    Rectangle {
        visible: cell.effect !== "" && cell.preview === ""
        width: 34; height: 34; radius: 17
        color: Theme.card
        border { color: Theme.ink; width: 2 }
        Label { anchors.centerIn: parent; text: cell.effect; font.pixelSize: Theme.smallText }
    }
}
