import QtQuick
import Kalvor.Native
import Kit
import "../Battle"

Panel {
    id: widget
    property bool fighting: false

    width: 480
    height: chromeHeight + rows.height
    padding: 24

    Column {
        id: rows
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: 88

            Figure { objectName: "head"; width: 88; height: 88; portrait: true }
            Label { objectName: "roleName"; x: 100; width: detail.x - x - 8; height: 48; font.pixelSize: 34 }
            Row {
                x: 100; y: 50
                visible: !widget.fighting
                spacing: 4
                Label { objectName: "levelText"; height: 34; font.pixelSize: 26 }
                Label { text: "级"; width: 40; height: 34; font.pixelSize: 26 }
                Picture { width: 34; height: 34; address: "Assets/UIResource/Icons_Items/coin.png" }
                Label { objectName: "moneyText"; height: 34; font.pixelSize: 26 }
            }
            Row {
                objectName: "shield"
                x: 100; y: 50
                visible: false
                spacing: 8
                Seal { size: 36; text: "盾"; color: Theme.gold }
                Label { objectName: "shieldText"; height: 36; font.pixelSize: 26 }
            }
            Button { id: detail; objectName: "detailButton"; anchors.right: parent.right; y: 4; width: 104; height: Theme.thumb; text: "详情"; font.pixelSize: 28 }
        }
        StatBar { objectName: "hpBar"; caption: "生命" }
        StatBar { objectName: "mpBar"; caption: "内力"; color: Theme.element("水") }
        StatBar { objectName: "expBar"; caption: "经验"; color: Theme.jade; visible: !widget.fighting }
        Row {
            Repeater {
                model: ["臂力", "身法", "根骨", "悟性", "福缘"]
                Column {
                    required property int index
                    required property string modelData
                    width: rows.width / 5
                    Label { width: parent.width; text: parent.modelData; color: Theme.faintInk; font.pixelSize: Theme.smallText; horizontalAlignment: Text.AlignHCenter }
                    Label { objectName: "attribute" + parent.index; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
        Divider { width: parent.width; visible: widget.fighting }
        Item {
            width: parent.width
            height: Math.max(sequence.height, build.visible ? build.height + 6 : 0)
            visible: widget.fighting

            ScrollText {
                id: sequence
                objectName: "skillSequence"
                width: parent.width - (build.visible ? build.width : 0)
                height: Math.min(implicitHeight, 190)
                font.pixelSize: Theme.smallText
                lineHeight: 1
            }
            Button { id: build; objectName: "buildButton"; anchors.right: parent.right; width: 104; height: Theme.thumb; text: "丹田"; font.pixelSize: 28 }
        }
        Flow {
            objectName: "buffRoot"
            width: parent.width
            property Component delegate: Item {
                property alias address: icon.address
                width: Theme.thumb
                height: Theme.thumb

                Picture { id: icon; anchors { fill: parent; margins: 4 } }
                Rectangle {
                    objectName: "Num"
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: Math.max(30, level.width + 10); height: 30; radius: 15
                    color: Theme.ink
                    Label { id: level; objectName: "Text"; anchors.centerIn: parent; dark: true; font.pixelSize: Theme.smallText }
                }
            }
        }
    }
}
