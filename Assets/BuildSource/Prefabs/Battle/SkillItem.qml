import QtQuick
import Kit

// A row of the casting order.
Card {
    id: row
    property string place
    property bool movable: true

    width: parent.parent.width - 20
    height: 132
    padding: 10
    interactive: false

    Rectangle {
        y: 2; width: 34; height: 34; radius: 17
        color: Theme.card
        border { color: Theme.ink; width: 2 }
        Label { anchors.centerIn: parent; text: row.place; font.pixelSize: Theme.smallText }
    }
    Label { objectName: "skillName"; x: 42; width: parent.width - x; height: 38; font.pixelSize: 28 }
    RichText {
        objectName: "damageText"
        x: 4; y: 46
        width: arrows.x - x
        color: Theme.faintInk
        font.pixelSize: Theme.smallText
        lineHeight: 1
    }
    Item {
        id: arrows
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -4 }
        width: 2 * Theme.thumb + 4
        height: Theme.thumb - 4
        visible: row.movable

        Button { objectName: "up"; text: "▲"; width: Theme.thumb; height: Theme.thumb; y: -4; font.pixelSize: 26 }
        Button { objectName: "down"; text: "▼"; x: Theme.thumb + 4; width: Theme.thumb; height: Theme.thumb; y: -4; font.pixelSize: 26 }
    }
}
