import QtQuick
import Kalvor.Native
import Kit
import "../Battle"

BoardFrame {
    id: panel
    property bool beforeBattle: false

    component Stat: Rectangle {
        property string text
        height: 56
        radius: 6
        color: Theme.paper
        border { color: Theme.line; width: 1 }
        Label { anchors.fill: parent; text: parent.text; font.pixelSize: 26; horizontalAlignment: Text.AlignHCenter }
    }

    footerHeight: 196
    footer: [
        Row {
            objectName: "ballInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            property Component delegate: Item {
                width: 112
                height: 52
                Seal { objectName: "TypeText"; x: 8; size: 52; color: Theme.element(text) }
                Label { objectName: "CountText"; x: 68; height: 52; font.pixelSize: 32; opacity: text === "0" ? 0.45 : 1 }
            }
        },
        Label {
            objectName: "costMpText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            color: Theme.indigo
        },
        BoardButtons { hasDetail: false }
    ]

    Item {
        id: sheet
        objectName: "attrInfoWidget"
        width: parent.width
        height: 356 + talents.height

        Figure { objectName: "head"; width: 136; height: 136; portrait: true }
        Item {
            x: 152
            width: parent.width - x

            Label { objectName: "playerName"; y: 2; width: parent.width - 120; height: 52; font.pixelSize: 42 }
            Label { objectName: "title"; anchors.right: parent.right; y: 8; height: 46; color: Theme.cinnabar; font.pixelSize: 26 }
            StatBar { objectName: "hpBar"; y: 62; caption: "生命" }
            StatBar { objectName: "mpBar"; y: 102; caption: "内力"; color: Theme.element("水") }
        }
        Row {
            y: 148
            spacing: 8
            Toggle { id: attributes; objectName: "attrButton"; tab: true; text: "属性"; checked: true }
            Toggle { objectName: "configButton"; tab: true; text: "心法" }
        }
        Button { objectName: "moreButton"; anchors.right: parent.right; y: 146; height: Theme.thumb; text: "全部词条"; font.pixelSize: 28 }
        Item {
            y: 232
            width: parent.width
            height: parent.height - y

            Column {
                width: parent.width
                visible: attributes.checked
                spacing: 6

                Row {
                    objectName: "attrTexts"
                    spacing: 4
                    property Component delegate: Stat { width: (sheet.width - 16) / 5 }
                }
                Row {
                    spacing: 4
                    Stat { objectName: "hpRecover"; width: (sheet.width - 4) / 2 }
                    Stat { objectName: "mpRecover"; width: (sheet.width - 4) / 2 }
                }
                ScrollList {
                    id: talents
                    objectName: "talents"
                    width: parent.width + 20
                    height: talents.contentHeight > 130 || !attributes.checked ? 150 : Theme.thumb
                    columns: 3
                    spacing: 6
                    delegate: Card {
                        id: talent
                        property string text
                        width: talents.cellWidth
                        height: Theme.thumb
                        padding: 8
                        color: "#DDE6D4"
                        Label { anchors.fill: parent; markup: talent.text; color: "#2F5C4B"; font.pixelSize: 28; horizontalAlignment: Text.AlignHCenter }
                    }
                }
            }
            ScrollText { objectName: "xinfaText"; anchors.fill: parent; visible: !attributes.checked; font.pixelSize: 26; lineHeight: 1 }
        }
    }
    HintBox { anchors { top: sheet.bottom; topMargin: 8; bottom: buttons.top; bottomMargin: 14 } width: parent.width }
    Row {
        id: buttons
        anchors { bottom: parent.bottom; bottomMargin: 4; horizontalCenter: parent.horizontalCenter }
        spacing: 8

        Button { objectName: "enemyAttrInfoButton"; visible: panel.beforeBattle; width: 152; text: "敌方属性"; font.pixelSize: 28 }
        Button { objectName: "enemySkillInfoButton"; visible: panel.beforeBattle; width: 152; text: "敌方招式"; font.pixelSize: 28 }
        Button { objectName: "startButton"; visible: panel.beforeBattle; width: 224; primary: true; text: "开始战斗" }
        Button { objectName: "backButton"; visible: !panel.beforeBattle; width: 320; primary: true; text: "返回" }
    }
}
