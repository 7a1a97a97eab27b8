import QtQuick
import Kalvor.Native
import Kit

Item {
    component Gauge: Bar {
        property alias caption: caption.text
        x: 56; width: 268; height: 30
        Label { id: caption; x: -56; height: parent.height; font.pixelSize: Theme.smallText; color: Theme.faintInk }
    }

    width: 530
    height: 330

    Panel {
        width: parent.width; height: 246
        padding: 22

        PointerArea {
            objectName: "roleInfo"
            width: 144; height: 144
            handCursor: true
            Figure { objectName: "portrait"; anchors.fill: parent; portrait: true }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 92; height: 32; radius: 16
                color: parent.hovered ? Theme.cinnabar : Theme.ink
                border { color: Theme.gold; width: 2 }
                Label { objectName: "level"; anchors.centerIn: parent; dark: true; font.pixelSize: Theme.smallText }
            }
        }
        Column {
            x: 160; y: -4
            spacing: 5
            Item {
                width: 324; height: 42
                Label { objectName: "name"; width: 176; height: parent.height; font.pixelSize: 34 }
                Row {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Picture { width: 36; height: 36; address: "Assets/UIResource/Icons_Items/coin.png" }
                    Label { objectName: "money"; height: 36; color: "#86601A" }
                }
            }
            Gauge { objectName: "hpBar"; caption: "生命" }
            Gauge { objectName: "mpBar"; caption: "内力"; color: "#4479A8" }
            Gauge { objectName: "expBar"; caption: "经验"; color: Theme.jade }
        }
        Row {
            objectName: "attributes"
            y: 146
            property Component delegate: PointerArea {
                id: entry
                property string text
                width: 97; height: Theme.thumb
                Column {
                    width: parent.width
                    y: 2; spacing: -3
                    Label {
                        width: parent.width
                        text: entry.objectName
                        color: entry.hovered ? Theme.cinnabar : Theme.faintInk
                        font.pixelSize: Theme.smallText
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label { width: parent.width; text: entry.text; horizontalAlignment: Text.AlignHCenter }
                }
                Rectangle { visible: entry.x > 0; y: 10; width: 1; height: 44; color: Theme.line }
            }
        }
    }
    PointerArea {
        id: life
        objectName: "life"
        property int count
        y: 250
        width: chances.width + 36; height: Theme.thumb
        handCursor: true

        Plate { y: 10; width: parent.width; height: 52; cut: 10; color: life.hovered ? "#FBEBC0" : Theme.card; lineColor: Theme.ink }
        Row {
            id: chances
            x: 18; y: 18
            spacing: 6
            Label { height: 36; text: "战败机会"; font.pixelSize: Theme.smallText; color: Theme.faintInk }
            Repeater { model: Math.max(0, Math.min(life.count, 8)); Seal { size: 36; text: "命" } }
        }
    }
    Grid {
        objectName: "buffs"
        y: 322
        columns: 3
        property Component delegate: PointerArea {
            id: buff
            property string title
            property string text
            width: Theme.thumb; height: Theme.thumb
            Seal { y: 2; size: 56; text: buff.title; color: Theme.indigo }
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                width: Math.max(30, rounds.width + 12); height: 30; radius: 15
                color: Theme.card
                border { color: Theme.ink; width: 1 }
                Label { id: rounds; anchors.centerIn: parent; text: buff.text; font.pixelSize: Theme.smallText }
            }
        }
    }
}
