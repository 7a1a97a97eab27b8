import QtQuick
import Kalvor.Native
import Kit

// One offer of a choice window. A card without an icon or a name gives their room to its description.
PointerArea {
    id: card
    property bool choosable: true
    property bool hasShape: false
    property bool compact: false
    readonly property bool hasIcon: icon.address !== ""
    readonly property bool isBrief: description.text.replace(/<[^>]*>/g, "").length <= 24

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
        height: !visible ? 10 : card.compact ? 120 : 190
        visible: card.hasIcon || card.hasShape
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0; color: "#DCDDCB" }
            GradientStop { position: 1; color: Theme.card }
        }

        Row {
            anchors.centerIn: parent
            spacing: 20
            Picture {
                id: icon
                objectName: "icon"
                anchors.verticalCenter: parent.verticalCenter
                width: card.compact ? 96 : card.hasShape ? 120 : 150
                height: width
                visible: card.hasIcon
            }
            Item { objectName: "shape"; width: card.compact ? 100 : 140; height: width; visible: card.hasShape }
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
        font.pixelSize: card.compact ? 32 : 38
    }
    Item {
        anchors { top: name.bottom; topMargin: 14; bottom: choose.top; bottomMargin: 14 }
        x: 28
        width: parent.width - 36

        ScrollText {
            id: description
            objectName: "description"
            y: name.visible ? 0 : (parent.height - height) / 2
            width: parent.width
            height: Math.min(implicitHeight, parent.height)
            font.pixelSize: !name.visible && card.isBrief ? 42 : card.isBrief ? 30 : card.width < 380 ? 24 : 26
            horizontalAlignment: card.isBrief ? Text.AlignHCenter : Text.AlignLeft
        }
    }
    Button {
        id: choose
        objectName: "choose"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: parent.width - 100
        height: card.compact ? Theme.thumb : 80
        visible: card.choosable
        primary: true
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
