import QtQuick
import Kit

Modal {
    id: panel
    property string shownName
    property bool shownFinished: false

    title: "成就"
    closable: true
    panelWidth: 1600
    panelHeight: 980

    ScrollList {
        id: list
        objectName: "achievements"
        anchors { fill: parent; rightMargin: detail.width + 12 }
        columns: 2

        delegate: Card {
            id: entry
            property string text
            property bool finished: false
            width: list.cellWidth
            height: 96
            padding: 14
            color: finished ? "#DDE8D3" : Theme.paper

            Seal { size: 68; text: entry.text; color: entry.finished ? Theme.jade : "#A9ABA2" }
            Label { anchors { fill: parent; leftMargin: 86; rightMargin: 56 } markup: entry.text; font.pixelSize: 32 }
            Tick {
                objectName: "finished"
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                checked: true
                visible: entry.finished
            }
        }
    }
    Rectangle {
        id: detail
        anchors.right: parent.right
        width: 560
        height: parent.height
        radius: 8
        color: Theme.paper
        border { color: Theme.line; width: 2 }

        Seal {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            size: 170
            rotation: -4
            antialiasing: true
            visible: text !== ""
            text: panel.shownName
            color: panel.shownFinished ? Theme.jade : "#A9ABA2"
        }
        Heading { x: 24; y: 256; width: parent.width - 48; text: panel.shownName }
        ScrollText {
            objectName: "description"
            anchors { fill: parent; topMargin: 366; leftMargin: 40; rightMargin: 20; bottomMargin: 24 }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
