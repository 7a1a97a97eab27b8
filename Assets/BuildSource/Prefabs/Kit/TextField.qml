import QtQuick

Rectangle {
    property alias text: input.text
    property alias placeholder: hint.text

    implicitWidth: 360
    implicitHeight: Theme.thumb
    radius: 8
    color: "#FFFCF2"
    border { color: input.activeFocus ? Theme.gold : Theme.line; width: input.activeFocus ? 3 : 2 }

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        clip: true
        color: Theme.ink
        font { family: Theme.font; pixelSize: Theme.bodyText }
        selectByMouse: true
        selectionColor: Theme.indigo
        verticalAlignment: TextInput.AlignVCenter
    }
    Label { id: hint; anchors.fill: input; visible: input.text === ""; color: Theme.mist }
}
