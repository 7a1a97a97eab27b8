import QtQuick
import Kalvor.Native
import Kit

// One offer of a choice window. The longer its description, the less room the icon takes.
PointerArea {
    id: card
    property bool choosable: true
    property bool hasShape: false
    readonly property bool hasIcon: icon.address !== ""
    readonly property bool isBrief: description.text.replace(/<[^>]*>/g, "").length <= 24
    readonly property bool isWordy: height < 700 || description.text.length > 48 || description.text.split("\n").length > 3

    implicitWidth: 400
    implicitHeight: 680

    Plate { y: 8; width: parent.width; height: parent.height; cut: 22; color: "#50000000" }
    Plate {
        anchors.fill: parent
        cut: 22
        color: Theme.card
        lineColor: card.hovered ? Theme.gold : Theme.ink
        inlayColor: Theme.gold
    }
    Rectangle {
        id: stage
        x: 18; y: 18
        width: parent.width - 36
        height: card.isWordy ? 136 : 300
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0; color: "#DCDDCB" }
            GradientStop { position: 1; color: Theme.card }
        }

        Repeater {
            model: card.isWordy || card.hasShape ? [] : [228, 256]
            Rectangle {
                required property int modelData
                anchors.centerIn: stage
                width: modelData; height: modelData; radius: modelData / 2
                color: "#50FFFCF2"
                border { color: "#50B98F3C"; width: 2 }
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 20
            Picture {
                id: icon
                objectName: "icon"
                anchors.verticalCenter: parent.verticalCenter
                width: card.isWordy || card.hasShape ? 112 : 190
                height: width
                visible: card.hasIcon
            }
            Seal { visible: !card.hasIcon && !card.hasShape; size: card.isWordy ? 100 : 140; text: "益"; color: Theme.jade }
            Item { objectName: "shape"; width: card.isWordy ? 116 : 140; height: width; visible: card.hasShape }
        }
    }
    Heading {
        id: name
        objectName: "name"
        x: 20
        y: stage.y + stage.height
        width: parent.width - 40
        height: visible ? implicitHeight : 0
        visible: text !== ""
        // A coloured name does not shrink by itself.
        readonly property int letters: text.replace(/<[^>]*>/g, "").length
        font.pixelSize: Math.max(Theme.smallText, Math.min(card.isWordy ? 34 : 42, Math.floor(1.15 * width / letters)))
    }
    Item {
        anchors { top: name.bottom; topMargin: card.isWordy ? 8 : 24; bottom: choose.top; bottomMargin: 10 }
        x: 28
        width: parent.width - 36

        ScrollText {
            id: description
            objectName: "description"
            y: name.visible ? 0 : (parent.height - height) / 2
            width: parent.width
            height: Math.min(implicitHeight, parent.height)
            font.pixelSize: !name.visible && card.isBrief ? 36 : !card.isWordy ? 30 : card.width < 380 ? 24 : 26
            lineHeight: card.isWordy ? 1.02 : 1.15
            horizontalAlignment: card.isBrief ? Text.AlignHCenter : Text.AlignLeft

            // A text that scrolls keeps the pointer from the card beneath it.
            PointerArea { objectName: "words"; width: description.innerWidth; height: description.contentHeight }
        }
    }
    Button {
        id: choose
        objectName: "choose"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: parent.width - 100
        height: 76
        visible: card.choosable
        filled: true
        text: "选择"
    }
    Label {
        anchors.centerIn: choose
        visible: !card.choosable
        text: "已获得"
        color: Theme.jade
        font { pixelSize: Theme.largeText; bold: true }
    }
}
