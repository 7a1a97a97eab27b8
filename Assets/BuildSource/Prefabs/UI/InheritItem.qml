import QtQuick
import Kalvor.Native
import Kit

// An inheritance item. Its name opens the whole description; a press anywhere else ticks it.
Card {
    id: row
    property string text
    property string description
    property int cost: 0

    height: 104
    padding: 12
    accent: Theme.jade

    Tick { objectName: "tick"; anchors.verticalCenter: parent.verticalCenter; x: 14; checked: row.selected }
    Label { id: name; x: 84; height: 44; markup: row.text; font.pixelSize: 32 }
    PointerArea { objectName: "label"; x: name.x; y: -12; width: Math.max(name.width, Theme.thumb); height: Theme.thumb; handCursor: true }
    Label {
        x: name.x; y: 44
        width: price.x - x - 12
        height: 36
        text: row.description.replace(/<[^>]*>/g, "").replace(/\n/g, " ")
        color: Theme.faintInk
        font.pixelSize: Theme.smallText
    }
    Row {
        id: price
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 6
        Label { height: 48; text: row.cost; color: "#8A6418"; font { pixelSize: Theme.largeText; bold: true } }
        Label { height: 52; text: "点"; color: Theme.faintInk; font.pixelSize: Theme.smallText }
    }
}
