import QtQuick
import Kalvor.Native
import Kit

Item {
    id: scene

    component Reading: Row {
        property alias caption: caption.text
        property alias part: value.objectName
        spacing: 14
        Label { id: caption; height: 52; color: Theme.faintInk }
        Label { id: value; height: 52; font.pixelSize: Theme.largeText }
    }

    property Component block: Card {
        id: cell
        property string text
        property color tint: Theme.paper
        property bool open
        width: 150; height: 140
        padding: 8
        color: open ? Qt.tint(Theme.paper, Qt.alpha(tint, 0.16)) : Theme.well
        opacity: open ? 1 : 0.5

        Rectangle { visible: cell.open; width: parent.width; height: 8; radius: 4; color: Qt.tint(cell.tint, "#707F6F50") }
        Label {
            anchors.bottom: parent.bottom
            width: parent.width
            markup: cell.text
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // Its origin is the middle of its cell.
    property Component marker: Item {
        id: marker
        property string avatar
        property bool hero
        Rectangle { x: -43; y: -58; width: 86; height: 86; radius: 43; color: marker.hero ? Theme.jade : Theme.cinnabar }
        Picture {
            x: -39; y: -54; width: 78; height: 78
            address: marker.avatar === "" ? "" : "Assets/UIResource/Portraits/" + marker.avatar + ".png"
        }
    }

    Backdrop { address: "Assets/Pictures/Backdrops/Panel.png" }

    Panel {
        id: status
        anchors { left: parent.left; right: place.left; top: parent.top; margins: 20 }
        height: 104; padding: 26
        Row {
            anchors.centerIn: parent
            spacing: 80
            Reading { caption: "旬"; part: "xunText" }
            Reading { caption: "回合"; part: "roundText" }
            Reading { caption: "等级"; part: "levelText" }
            Reading { caption: "经验"; part: "expText" }
            Reading { caption: "金钱"; part: "moneyText" }
        }
    }
    Panel {
        anchors { left: status.left; right: status.right; top: status.bottom; topMargin: 20; bottom: parent.bottom; bottomMargin: 20 }
        padding: 18
        Item {
            anchors.fill: parent
            clip: true
            Picture { anchors.fill: parent; address: "Assets/Pictures/Backdrops/Map.png"; fillMode: Picture.Crop; opacity: 0.6 }
            Item {
                anchors.centerIn: parent
                Item { objectName: "board"; Grid { objectName: "blocks"; spacing: 8 } }
                Item { objectName: "monsters" }
            }
        }
    }

    Panel {
        id: place
        anchors { right: parent.right; top: parent.top; margins: 20 }
        width: 500; height: 440; padding: 30
        title: "地点"
        ScrollText { id: info; objectName: "infoText"; anchors.fill: parent; font.pixelSize: 26 }
        Label { anchors.centerIn: parent; visible: info.text === ""; text: "点选一格查看"; color: Theme.faintInk }
    }
    Panel {
        anchors { left: place.left; right: place.right; top: place.bottom; bottom: buttons.top; topMargin: 20; bottomMargin: 24 }
        padding: 30
        title: "日志"
        ScrollText { objectName: "debugText"; anchors.fill: parent; font.pixelSize: 26 }
    }
    Flow {
        id: buttons
        anchors { left: place.left; right: place.right; bottom: parent.bottom; bottomMargin: 24 }
        spacing: 20
        Button { objectName: "roleInfo"; width: 240; text: "角色" }
        Button { objectName: "build"; width: 240; text: "丹田" }
        Button { objectName: "roll"; width: 500; height: 96; primary: true; text: "掷骰" }
    }
}
