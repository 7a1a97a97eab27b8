import QtQuick
import Kit

// Tells of whatever is under the pointer.
Plate {
    id: box
    objectName: "hintBox"
    color: "#2E353B"
    lineColor: Theme.ink
    inlayColor: "#A0B98F3C"

    ScrollText {
        id: description
        objectName: "descText"
        anchors { fill: parent; margins: 18; leftMargin: 24; rightMargin: 12 }
        dark: true
        font.pixelSize: Theme.smallText
        lineHeight: 1
    }
    PointerArea {
        id: clear
        objectName: "lockDescButton"
        anchors { right: parent.right; rightMargin: 28 }
        width: Theme.thumb
        height: Theme.thumb
        visible: description.text !== ""
        handCursor: true

        Rectangle { anchors.centerIn: parent; width: 64; height: 36; radius: 8; color: box.color }
        Label { anchors.centerIn: parent; text: "清空"; color: clear.hovered ? "#EBC877" : Theme.mist; font.pixelSize: Theme.smallText }
    }
}
