import QtQuick
import Kalvor.Native

// A slip of paper for a row or a tile. It binds like a button; its children lie in the padded area.
PointerArea {
    id: card
    default property alias contents: body.data
    property bool selected: false
    property bool interactive: true  // false: no hover and press feedback
    property int padding: Theme.gap
    property color color: Theme.paper
    property color accent: Theme.gold

    implicitWidth: 320
    implicitHeight: 140
    opacity: enabled ? 1 : 0.55
    handCursor: interactive

    Rectangle {
        readonly property bool lit: card.interactive && card.hovered
        anchors.fill: parent
        radius: 8
        color: card.interactive && card.pressed ? Qt.darker(card.color, 1.06)
             : card.selected ? Qt.tint(card.color, "#50FFE7A6") : lit ? Qt.lighter(card.color, 1.04) : card.color
        border.color: card.selected || lit ? card.accent : Theme.line
        border.width: card.selected ? 5 : 2
    }
    Item { id: body; anchors { fill: parent; margins: card.padding } }
}
