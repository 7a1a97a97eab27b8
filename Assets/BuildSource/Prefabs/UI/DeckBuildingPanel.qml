import QtQuick
import Kalvor.Native
import Kit

SetupFrame {
    step: 2
    confirmText: "踏入江湖"
    footer: Label { text: "点击加入或移出一张，长按查看说明"; dark: true }

    Panel {
        anchors { left: parent.left; right: sheet.left; rightMargin: 24 }
        height: parent.height
        padding: 30

        Label { height: 44; text: "挑选十张在地图上使用的卡牌，总费用不能超过上限。"; color: Theme.faintInk; font.pixelSize: 26 }
        ScrollList {
            id: offers
            objectName: "offers"
            anchors { fill: parent; topMargin: 58; rightMargin: -14 }
            columns: 3
            delegate: DeckOffer { width: offers.cellWidth }
        }
    }
    Panel {
        id: sheet
        anchors.right: parent.right
        width: 520
        height: parent.height
        padding: 30
        title: "我的牌组"

        RichText { id: limits; objectName: "limits"; width: parent.width; color: Theme.indigo; horizontalAlignment: Text.AlignHCenter }
        ScrollList {
            id: deck
            objectName: "deck"
            anchors { fill: parent; topMargin: limits.height + 12; rightMargin: -14 }
            spacing: 8
            emptyText: "点击左侧的卡牌加入牌组"

            delegate: Card {
                width: deck.cellWidth
                height: Theme.thumb
                padding: 8

                Picture { objectName: "icon"; width: 56; height: 56 }
                Label { objectName: "name"; anchors { fill: parent; leftMargin: 68; rightMargin: 110 } }
                Label {
                    objectName: "cost"
                    anchors { right: parent.right; rightMargin: 8 }
                    height: parent.height
                    color: "#8A6418"
                    font.pixelSize: Theme.smallText
                }
            }
        }
    }
}
