import QtQuick
import Kit

WindowLayout {
    id: notice
    property real rise: -1000  // above its resting place

    Plate {
        // High up, as the middle is where dialogs have their answers.
        anchors { centerIn: parent; verticalCenterOffset: -370 - notice.rise }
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
