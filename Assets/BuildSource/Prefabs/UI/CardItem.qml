import QtQuick
import Kalvor.Native
import Kit

// A map card in the hand.
Card {
    width: 150
    height: 190
    padding: 8
    color: Theme.card

    Picture { id: frame; objectName: "frame"; anchors.horizontalCenter: parent.horizontalCenter; width: 132; height: 132 }
    Picture { objectName: "icon"; anchors.centerIn: frame; width: 96; height: 96 }
    Label {
        objectName: "name"
        anchors { top: frame.bottom; bottom: parent.bottom }
        width: parent.width
        font.pixelSize: Theme.smallText  // still whole when a full hand closes up
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        anchors.right: parent.right
        width: 40; height: 40; radius: 20
        color: Theme.cinnabar
        Label { objectName: "count"; anchors.centerIn: parent; dark: true; font.pixelSize: Theme.smallText }
    }
}
