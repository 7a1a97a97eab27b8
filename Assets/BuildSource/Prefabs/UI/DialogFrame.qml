import QtQuick
import Kalvor.Native
import Kit

// What the layouts of SelectPanel share: a text that scrolls over answers that scroll, as tall as they need.
Modal {
    id: dialog
    property int textSize: Theme.largeText
    property bool centreShortText: true
    property int sideWidth: 0  // kept free to the left of the text, for `side`
    property int leastTextHeight: 120
    property alias side: side.data
    property var answers: []
    property bool speaking: false
    property bool underDice: false  // stands at the foot of the screen, and dims nothing
    property string asker
    property string askerPicture
    property string aboutAsker  // shown under a question too short to explain itself

    // Few short answers stand in a row; more make a menu of one or two columns.
    readonly property int longest: answers.reduce((most, answer) => Math.max(most, answer.length), 0)
    readonly property bool inRow: answers.length <= 1 && longest <= 20 || answers.length <= 3 && longest <= 6
    readonly property real room: 1000 - chromeHeight - 28
    readonly property real wantedText: Math.max(leastTextHeight, text.implicitHeight + about.room)

    windowClass: "SelectPanel"
    padding: 52
    panelWidth: 1160
    panelHeight: chromeHeight + textArea.height + 28 + list.height
    panelVisible: !speaking
    panelDrop: underDice ? (1048 - panelHeight) / 2 : 0

    Binding on veilColor { when: dialog.underDice; value: "transparent" }

    Loader {
        x: parent.width / 2; y: -dialog.padding
        active: dialog.asker !== ""
        sourceComponent: Item {
            Picture {
                x: -width / 2; y: -236; width: 260; height: 260
                visible: dialog.panelHeight < 700
                address: dialog.askerPicture
            }
            Plate {
                anchors.centerIn: parent
                width: name.implicitWidth + 110; height: 68
                color: Theme.indigo; lineColor: Theme.ink; inlayColor: Theme.gold
                Label { id: name; anchors.centerIn: parent; markup: dialog.asker; dark: true; font.pixelSize: Theme.largeText }
            }
        }
    }
    Item {
        id: textArea
        width: parent.width
        height: Math.min(dialog.wantedText, dialog.room - list.height)

        Item { id: side; width: dialog.sideWidth; height: parent.height }
        ScrollText {
            id: text
            readonly property var lines: text.text.replace(/<[^>]*>/g, "").split("\n")
            readonly property bool isShort: lines.length <= 6 && lines.every(line => line.length <= 28)
            objectName: "dialogText"
            x: dialog.sideWidth + 10
            width: parent.width - x + 10
            height: Math.min(implicitHeight, parent.height)
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -about.room / 2 }
            font.pixelSize: dialog.textSize
            horizontalAlignment: dialog.centreShortText && isShort ? Text.AlignHCenter : Text.AlignLeft
        }
        RichText {
            id: about
            readonly property real room: markup === "" ? 0 : implicitHeight
            anchors.top: text.bottom
            width: parent.width
            markup: text.lines.join("").length <= 8 ? dialog.aboutAsker : ""
            color: Theme.faintInk
            font.pixelSize: 28
            horizontalAlignment: Text.AlignHCenter
        }
    }
    ScrollList {
        id: list
        objectName: "answers"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 10 }
        width: 20 + (dialog.inRow && dialog.longest <= 6 ? columns * 320 : parent.width)
        height: Math.min(implicitHeight, dialog.room - Math.min(dialog.wantedText, 340))
        columns: dialog.inRow ? Math.max(1, dialog.answers.length)
               : dialog.answers.length > 5 && dialog.longest <= 14 ? 2 : 1
        spacing: dialog.inRow ? 32 : 10

        delegate: Item {
            property alias text: button.text
            property bool first: false
            width: list.cellWidth
            height: button.height + 6

            Button {
                id: button
                objectName: "button"
                width: parent.width
                wraps: true
                primary: parent.first && dialog.inRow && dialog.answers.length <= 2
            }
        }
    }
}
