import QtQuick
import Kit

ShopFrame {
    id: shop
    actionHeight: 160
    tools: Label { height: 76; text: "每赌一把，随机赢得下列物品中的一件"; color: Theme.faintInk }

    Button {
        objectName: "gamble"
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
        width: shop.detailWidth
        height: 140
        primary: true
        wraps: true
        font.pixelSize: 30
    }
}
