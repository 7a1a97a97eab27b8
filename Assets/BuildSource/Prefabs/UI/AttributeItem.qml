import QtQuick
import Kalvor.Native
import Kit

// A hero's attribute, with the buttons that buy more of it.
Card {
    id: row
    property string text
    property int adjustment: 0

    component Stepper: PointerArea {
        id: stepper
        property bool raises
        property bool lit: true

        width: 72; height: 72
        handCursor: true

        Rectangle {
            anchors { fill: parent; margins: stepper.pressed ? 13 : 10 }
            radius: width / 2
            color: !stepper.lit ? Theme.line : stepper.hovered ? Theme.gold : Theme.indigo
        }
        Rectangle { anchors.centerIn: parent; width: 24; height: 4; color: Theme.card }
        Rectangle { anchors.centerIn: parent; width: 4; height: 24; color: Theme.card; visible: stepper.raises }
    }

    height: 76
    padding: 2

    Label { anchors { fill: parent; leftMargin: 18; rightMargin: adjust.width } markup: row.text }
    Row {
        id: adjust
        anchors.right: parent.right

        Stepper { objectName: "lower"; lit: row.adjustment > 0 }
        Label {
            objectName: "adjustment"
            width: 56; height: 72
            text: row.adjustment
            color: row.adjustment > 0 ? Theme.cinnabar : Theme.faintInk
            font.bold: row.adjustment > 0
            horizontalAlignment: Text.AlignHCenter
        }
        Stepper { objectName: "raise"; raises: true }
    }
}
