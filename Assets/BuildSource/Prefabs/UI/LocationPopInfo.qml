import QtQuick
import Kit

// A gain on the road, placed by the hero's feet.
Item {
    id: pop
    property string text

    Rectangle {
        x: -Math.round(width / 2); y: -216
        width: words.width + 28; height: 40
        radius: 20
        color: Theme.card
        border { color: Theme.jade; width: 2 }
        Label { id: words; anchors.centerIn: parent; markup: pop.text; color: "#2F7350"; font.pixelSize: 28 }
    }
}
