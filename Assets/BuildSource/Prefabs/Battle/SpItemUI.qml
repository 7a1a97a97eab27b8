import QtQuick
import Kalvor.Native
import Kit

// Its origin is its point on the track.
Item {
    id: marker
    property bool isPlayer
    property string portrait
    readonly property color tint: isPlayer ? Theme.indigo : Theme.cinnabar

    Rectangle { x: -2; y: marker.isPlayer ? -10 : -4; width: 4; height: 14; color: marker.tint }
    Rectangle {
        x: -31; y: marker.isPlayer ? -69 : 7; width: 62; height: 62; radius: 31
        color: marker.tint
        Picture { anchors { fill: parent; margins: 3 } address: marker.portrait }
        Rectangle {
            x: -14; y: marker.isPlayer ? 32 : 2; width: 28; height: 28; radius: 6
            visible: marker.parent?.numbered ?? true
            color: marker.tint
            border { color: Theme.card; width: 1 }
            Label { objectName: "indexText"; anchors.centerIn: parent; dark: true; font.pixelSize: Theme.smallText }
        }
    }
}
