import QtQuick
import Kalvor.Native
import Kit

// A map card in the hand. Where its slot is `covered` by the next card, the name runs down the edge that still shows.
Card {
    id: card
    readonly property bool covered: parent?.covered ?? false

    width: 150
    height: 190
    padding: 8
    color: Theme.card

    Picture { id: frame; objectName: "frame"; anchors.horizontalCenter: parent.horizontalCenter; width: 132; height: 132 }
    Picture { objectName: "icon"; anchors.centerIn: frame; width: 96; height: 96 }
    Label {
        id: name
        objectName: "name"
        visible: !card.covered
        anchors { top: frame.bottom; bottom: parent.bottom }
        width: parent.width
        font.pixelSize: Theme.smallText
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        visible: card.covered
        x: -5; y: -5
        width: 34; height: parent.height + 10
        radius: 5
        color: Theme.paper

        Label {
            anchors.fill: parent
            text: name.text
            wrapMode: Text.WrapAnywhere
            font.pixelSize: Theme.smallText
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rectangle {
        anchors.right: parent.right
        width: 40; height: 40; radius: 20
        color: Theme.cinnabar
        Label { objectName: "count"; anchors.centerIn: parent; dark: true; font.pixelSize: Theme.smallText }
    }
}
