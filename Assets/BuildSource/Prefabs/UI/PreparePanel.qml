import QtQuick
import Kalvor.Native
import Kit

SetupFrame {
    id: prepare
    property string heroName
    property alias avatar: figure.avatar

    step: 0
    footer: Label { objectName: "points"; dark: true; font.pixelSize: 32 }

    ScrollList {
        id: heroes
        objectName: "heroes"
        width: 320
        height: parent.height
        delegate: RoleItem { width: heroes.cellWidth }
    }
    Item {
        anchors { left: heroes.right; right: sheet.left }
        height: parent.height

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 420; height: 420; radius: 210
            gradient: Gradient {
                GradientStop { position: 0; color: "#B0C8563F" }
                GradientStop { position: 1; color: "#10E0A060" }
            }
        }
        Figure {
            id: figure
            objectName: "figure"
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -20 }
            y: 220
            width: 280
            height: 460
            visible: avatar !== ""
        }
        Heading { y: 716; width: parent.width; text: prepare.heroName; font.pixelSize: 60 }
    }
    Panel {
        id: sheet
        anchors.right: parent.right
        width: 1000
        height: parent.height
        padding: 30

        Row {
            spacing: 12
            Toggle { id: detailTab; objectName: "detailTab"; tab: true; checked: true; width: 200; text: "详情" }
            Toggle { objectName: "inheritTab"; tab: true; width: 200; text: "传承" }
        }
        Label {
            anchors { right: parent.right; rightMargin: 20 }
            height: Theme.thumb
            text: detailTab.checked ? "点属性看说明，点加号花传承点数提升" : "勾选要带入这一局的传承"
            color: Theme.faintInk
            font.pixelSize: 26
        }
        Item {
            anchors { fill: parent; topMargin: 92 }
            visible: detailTab.checked

            Column {
                id: attributes
                objectName: "attributes"
                property Component delegate: AttributeItem { width: attributes.width }
                width: 490
                spacing: 9
            }
            ScrollList {
                id: talents
                objectName: "talents"
                anchors { fill: parent; leftMargin: attributes.width + 20; rightMargin: -14 }
                emptyText: "没有初始天赋"

                delegate: Card {
                    id: talent
                    property string text
                    property string description
                    width: talents.cellWidth
                    height: words.height + 2 * padding
                    padding: 20

                    Column {
                        id: words
                        width: parent.width
                        spacing: 10
                        Label { width: parent.width; markup: talent.text; color: Theme.cinnabar; font.pixelSize: 32 }
                        RichText { width: parent.width; markup: talent.description; font.pixelSize: 26 }
                    }
                }
            }
        }
        ScrollList {
            id: inheritItems
            objectName: "inheritItems"
            anchors { fill: parent; topMargin: 92; rightMargin: -14 }
            visible: !detailTab.checked
            spacing: 9
            emptyText: "还没有可用的传承"
            delegate: InheritItem { width: inheritItems.cellWidth }
        }
    }
}
