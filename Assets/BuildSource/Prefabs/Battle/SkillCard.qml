import QtQuick
import Kit

// A skill's shape or icon beside its name, stars and kind. A shape without a name stands in the middle.
Card {
    id: card
    property string text
    property string kind
    property alias address: icon.address
    property int stars: 0
    property bool filled: true
    property bool showsIcon: false
    property string emptyText

    implicitWidth: 380
    implicitHeight: 112
    padding: 8
    interactive: filled
    color: filled ? Theme.paper : Theme.well

    Item {
        id: face
        x: card.text === "" ? (parent.width - width) / 2 : 0
        width: Math.round(height * 4 / 3)
        height: parent.height
        visible: card.filled

        Item { objectName: "shape"; property real maxPitch: card.text === "" ? 84 : 42; anchors.fill: parent; visible: !card.showsIcon }
        Picture { id: icon; anchors.fill: parent; visible: card.showsIcon }
    }
    Column {
        x: face.width + 8
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        RichText {
            readonly property int letters: card.text.replace(/<[^>]*>/g, "").length
            objectName: "skillName"
            width: parent.width
            markup: letters > 11 ? card.text.replace("(", "\n(") : card.text
            font.pixelSize: letters > 9 ? Theme.smallText : letters > 8 ? 28 : Theme.bodyText
            lineHeight: 1
        }
        Row {
            spacing: 12
            Label { text: "★".repeat(card.stars); color: Theme.gold; font.pixelSize: Theme.smallText }
            Label { text: card.kind; color: Theme.faintInk; font.pixelSize: Theme.smallText }
        }
    }
    Label { anchors.centerIn: parent; visible: !card.filled; text: card.emptyText; color: Theme.faintInk }
}
