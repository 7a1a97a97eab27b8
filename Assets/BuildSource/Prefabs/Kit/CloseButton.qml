import QtQuick
import Kalvor.Native

PointerArea {
    id: button
    implicitWidth: Theme.thumb
    implicitHeight: Theme.thumb
    handCursor: true
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors { fill: parent; margins: button.pressed ? 9 : 6 }
        radius: width / 2
        color: button.hovered ? Theme.cinnabar : Theme.ink
        border { color: Theme.gold; width: 2 }
    }
    Repeater {
        model: [45, -45]
        Rectangle {
            required property int modelData
            anchors.centerIn: parent
            width: 30; height: 4; radius: 2
            rotation: modelData
            antialiasing: true
            color: Theme.card
        }
    }
}
