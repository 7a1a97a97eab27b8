import QtQuick
import Kalvor.Native
import Kit

// A hero in the list of the preparation window.
Card {
    id: entry
    property string text
    property alias avatar: portrait.avatar

    height: 116
    padding: 10
    color: Theme.card
    accent: Theme.cinnabar

    Figure { id: portrait; width: 96; height: 96; portrait: true }
    Label {
        anchors { fill: parent; leftMargin: 112 }
        markup: entry.text
        color: entry.selected ? Theme.cinnabar : Theme.ink
        font.pixelSize: Theme.largeText
    }
}
