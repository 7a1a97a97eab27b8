import QtQuick
import Kalvor.Native
import Kit

Item {
    Plate { anchors.fill: parent; color: "#E6FAF4E4"; lineColor: Theme.ink; inlayColor: "#99B98F3C" }
    ScrollList {
        id: lines
        objectName: "lines"
        anchors { fill: parent; leftMargin: 32; rightMargin: 18; topMargin: 16; bottomMargin: 16 }
        spacing: 0
        followEnd: true
        delegate: RichText {
            width: lines.cellWidth
            font.pixelSize: 26
            lineHeightMode: Text.FixedHeight
            lineHeight: 36
            color: Positioner.isLastItem ? Theme.ink : Theme.faintInk
        }
    }
}
