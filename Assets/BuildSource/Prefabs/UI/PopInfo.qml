import QtQuick
import Kit

WindowLayout {
    id: notice
    // Where it rests, from its usual place high in the middle (the middle is where dialogs have their answers).
    property real restX: 0
    property real restY: 0
    property real drift: 0  // how far it has yet to come, or has gone on
    opacity: 0

    Plate {
        objectName: "plate"
        anchors { centerIn: parent; horizontalCenterOffset: notice.restX; verticalCenterOffset: -370 + notice.restY + notice.drift }
        width: Math.max(420, text.width + 140)
        height: text.implicitHeight + 52
        cut: 22
        color: "#F023282D"
        lineColor: Theme.ink
        inlayColor: Theme.gold

        Label { id: measure; visible: false; markup: text.markup; font: text.font }
        RichText {
            id: text
            objectName: "text"
            anchors { centerIn: parent; verticalCenterOffset: 3 }
            width: Math.min(1300, measure.implicitWidth + 8)
            dark: true
            font.pixelSize: Theme.largeText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
