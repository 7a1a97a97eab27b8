import QtQuick
import Kalvor.Native
import Kit

// A map card that can be added to the deck.
Card {
    id: offer
    property int copies: 0  // in the deck
    property bool addable: true

    height: 214
    selected: copies > 0
    color: addable || selected ? Theme.paper : Theme.well

    Item {
        anchors.fill: parent
        opacity: offer.addable || offer.selected ? 1 : 0.55

        Picture { objectName: "icon"; width: 84; height: 84 }
        Label { objectName: "name"; x: 98; width: parent.width - x - 50; height: 46; font.pixelSize: 32 }
        Row {
            x: 98; y: 48
            spacing: 24
            Label { objectName: "cost"; color: "#8A6418"; font { pixelSize: 26; bold: true } }
            Label { objectName: "limit"; color: Theme.faintInk; font.pixelSize: 26 }
        }
        RichText {
            objectName: "description"
            anchors { fill: parent; topMargin: 92; bottomMargin: -8 }
            clip: true
            elide: Text.ElideRight
            lineHeight: 1
            font.pixelSize: Theme.smallText
        }
    }
    Rectangle {
        anchors.right: parent.right
        width: 46; height: 46; radius: 23
        visible: offer.copies > 0
        color: Theme.jade
        Label { anchors.centerIn: parent; text: offer.copies; dark: true; font.bold: true }
    }
}
