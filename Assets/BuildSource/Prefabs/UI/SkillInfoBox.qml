import QtQuick
import Kit

DialogFrame {
    panelWidth: 1360
    textSize: Theme.bodyText
    centreShortText: false
    sideWidth: 400
    leastTextHeight: 360
    side: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 360
        height: 360
        radius: 8
        color: Theme.paper
        border { color: Theme.line; width: 2 }

        Item { objectName: "shape"; anchors { fill: parent; margins: 24 } }
    }
}
