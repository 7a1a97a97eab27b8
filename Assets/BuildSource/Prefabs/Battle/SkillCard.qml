import QtQuick
import Kit

// A skill's shape or icon over its name, with its stars in the corner.
Card {
    id: card
    property string text
    property alias address: icon.address
    property int stars: 0
    property bool filled: true
    property bool showsIcon: false
    property string emptyText

    implicitWidth: 190
    implicitHeight: 190
    padding: 10
    interactive: filled
    color: filled ? Theme.paper : Theme.well

    Item {
        id: face
        anchors { fill: parent; topMargin: card.stars > 0 ? 18 : 0; bottomMargin: card.text !== "" ? 38 : 0 }
        visible: card.filled

        Item { objectName: "shape"; anchors.centerIn: parent; width: Math.min(parent.width, 160); height: parent.height; visible: !card.showsIcon }
        Picture { id: icon; anchors.fill: parent; visible: card.showsIcon }
    }
    Label {
        y: -8
        text: "★".repeat(card.stars)
        color: Theme.gold
        font.pixelSize: Theme.smallText
    }
    Label {
        objectName: "skillName"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; leftMargin: -4; rightMargin: -4 }
        markup: card.text
        font.pixelSize: 28
        horizontalAlignment: Text.AlignHCenter
    }
    Label { anchors.centerIn: parent; visible: !card.filled; text: card.emptyText; color: Theme.faintInk }
}
