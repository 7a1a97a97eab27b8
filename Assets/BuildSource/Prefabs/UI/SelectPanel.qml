import QtQuick
import Kit

DialogFrame {
    id: dialog

    // A speaker's line lies along the foot of the screen, and a click anywhere ends it.
    Item {
        parent: dialog
        anchors.fill: parent
        visible: dialog.speaking

        Panel {
            id: speech
            anchors { bottom: parent.bottom; bottomMargin: 48; horizontalCenter: parent.horizontalCenter }
            width: 1560
            height: Math.max(290, Math.min(900, line.implicitHeight + chromeHeight + 24))
            padding: 60

            Label {
                anchors { right: parent.right; top: parent.bottom }
                text: "点击继续 ▼"
                color: Theme.cinnabar
                font.pixelSize: Theme.smallText
            }
        }
        Plate {
            objectName: "nameFrame"
            anchors { left: speech.left; leftMargin: 56; verticalCenter: speech.top }
            width: Math.max(200, name.implicitWidth + 80)
            height: 76
            color: Theme.indigo
            lineColor: Theme.ink
            inlayColor: Theme.gold

            Label { id: name; objectName: "nameText"; anchors.centerIn: parent; dark: true; font.pixelSize: Theme.largeText }
        }
        Veil { objectName: "cover"; color: "transparent" }
        // Above the cover, so that a long line can be scrolled; a click falls through.
        ScrollText {
            id: line
            objectName: "line"
            anchors { fill: speech; margins: speech.padding; topMargin: speech.padding + 8 }
            font.pixelSize: Theme.largeText
        }
    }
}
