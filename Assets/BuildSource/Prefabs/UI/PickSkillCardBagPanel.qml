import QtQuick
import Kalvor.Native
import Kit

SetupFrame {
    step: 1
    footer: [
        Label { objectName: "count"; dark: true; font.pixelSize: 32 },
        Label { objectName: "points"; dark: true; color: "#F3DFA8"; font.pixelSize: 32 }
    ]

    Panel {
        anchors { left: parent.left; right: contents.left; rightMargin: 24 }
        height: parent.height
        padding: 30

        Label { height: 44; text: "选中六个卡包。这一局遇到的技能，出自它们和角色的专属卡包。"; color: Theme.faintInk; font.pixelSize: 26 }
        ScrollList {
            id: bags
            objectName: "bags"
            anchors { fill: parent; topMargin: 58; rightMargin: -14 }
            columns: 4
            delegate: SkillBagItem { width: bags.cellWidth }
        }
    }
    Panel {
        id: contents
        anchors.right: parent.right
        width: 840
        height: parent.height
        padding: 30

        Picture { objectName: "bagIcon"; width: 108; height: 108 }
        Label { objectName: "bagName"; x: 128; width: operation.x - x - 12; height: 108; font.pixelSize: Theme.titleText }
        Button {
            id: operation
            objectName: "operation"
            anchors.right: parent.right
            y: 12
            width: 240
            filled: true
        }
        RichText { id: about; objectName: "bagDescription"; y: 118; width: parent.width; color: Theme.faintInk; font.pixelSize: 26 }
        Divider { id: rule; y: about.y + about.height + 6; width: parent.width }
        ScrollList {
            id: rarities
            objectName: "rarities"
            anchors { fill: parent; topMargin: rule.y + 26; rightMargin: -14 }
            spacing: 14

            delegate: Item {
                id: shelf
                property int rare: 1
                readonly property color tint: ["#6F777D", Theme.jade, "#3F6FA5", "#7B4A9F", "#C9822F"][rare - 1]
                readonly property Item container: skills
                property Component delegate: Card {
                    id: skill
                    property string text
                    property alias address: icon.address
                    width: 344; height: 100
                    padding: 10

                    Picture { id: icon; width: 80; height: 80 }
                    Label { anchors { fill: parent; leftMargin: 92; rightMargin: 98 } markup: skill.text }
                    Item { objectName: "shape"; anchors.right: parent.right; width: 96; height: parent.height }
                }

                width: rarities.cellWidth
                height: skills.height

                Rectangle {
                    width: 60; height: parent.height; radius: 8
                    color: shelf.tint
                    Label { anchors.centerIn: parent; text: "一二三四五"[shelf.rare - 1] + "阶"; dark: true; font.pixelSize: Theme.smallText }
                }
                Grid { id: skills; x: 72; columns: 2; spacing: 10 }
            }
        }
    }
}
