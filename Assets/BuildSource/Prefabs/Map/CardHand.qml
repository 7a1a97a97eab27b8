import QtQuick
import Kit

// The cards close up when there are more than fit.
Item {
    id: hand
    property int count
    property bool aiming
    readonly property real pitch: Math.min(158, (width - 150) / Math.max(1, count - 1))
    property Component delegate: Item {
        id: slot
        property int place
        property bool raised
        property bool hovered
        readonly property bool covered: hand.pitch < 126 && place < hand.count - 1 && z === 0
        x: Math.round(place * hand.pitch)
        y: raised ? -28 : hand.enabled ? 0 : 24
        z: hovered ? 2 : raised ? 1 : 0
        width: 150; height: 190

        Rectangle { x: 4; y: 6; width: parent.width; height: parent.height; radius: 8; color: Theme.shadow }
        // Backs a card that is dimmed, and frames the one being aimed.
        Rectangle {
            anchors { fill: parent; margins: slot.raised ? -6 : 0 }
            radius: slot.raised ? 12 : 8
            color: slot.raised ? Theme.cinnabar : Theme.well
        }
    }

    height: 190

    Plate {
        y: -48
        width: advice.width + 32; height: 38
        visible: hand.enabled && hand.count > 0 && !hand.aiming
        cut: 8
        color: "#E0FAF4E4"
        lineColor: Theme.line
        Label { id: advice; anchors.centerIn: parent; text: "出发前点击手牌使用，至多带走四张"; font.pixelSize: Theme.smallText }
    }
}
