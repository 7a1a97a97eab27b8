import QtQuick
import Kalvor.Native

// Covers the whole screen, whatever its shape, and stops the pointer. Put it first in a window's layout.
PointerArea {
    property alias color: wash.color

    anchors.centerIn: parent
    width: Stage.width + 2
    height: Stage.height + 2
    stopsWheel: true

    Rectangle { id: wash; anchors.fill: parent; color: "#8C1B1F23" }
}
