import QtQuick
import Kalvor.Native
import Kit

// `text` is a title, a line of hyphens and the rest. The hyphens are drawn as a rule. The sheet takes as much of
// the height as it needs.
Item {
    id: hint
    property string text
    property bool locked
    readonly property var halves: text.split("\n------------------\n")

    PointerArea {
        objectName: "hintSheet"
        visible: hint.text !== "" || hint.locked
        width: hint.width
        height: Math.min(hint.height, body.y + body.implicitHeight + 22)

        Plate { anchors.fill: parent; color: "#F02A3035"; lineColor: Theme.ink; inlayColor: Theme.gold }
        Label {
            x: 24; y: 16
            width: parent.width - (hint.locked ? 96 : 48); height: 44
            markup: hint.halves[0]
            dark: true
            color: "#EBC877"
        }
        Divider { x: 16; y: 60; width: parent.width - 32 }
        ScrollText {
            id: body
            x: 24; y: 80
            width: parent.width - 34; height: parent.height - y - 22
            text: (hint.halves[1] ?? "").trim()
            dark: true
            font.pixelSize: Theme.smallText
        }
        CloseButton { objectName: "unlock"; anchors.right: parent.right; visible: hint.locked }
    }
}
