import QtQuick
import Kalvor.Native
import Kit

// What the layouts of ShopPanel share: the goods on the left, the details of one on the right. A layout's children lie
// over them; `tools` stand above the goods, and `actionHeight` is kept free under the details.
Modal {
    id: shop
    property alias tools: tools.data
    property alias emptyText: goods.emptyText
    property string currency: "金钱"
    property int actionHeight: 104
    readonly property int detailWidth: 600
    readonly property bool hasSelection: detail.visible

    component Coin: GoodsIcon {
        property string currency
        objectName: "coin"
        text: currency
        address: currency === "诅咒" ? "" : "Assets/UIResource/Icons_Items/coin.png"
    }

    windowClass: "ShopPanel"
    panelWidth: 1720
    panelHeight: 960
    closable: true

    Row { id: tools; spacing: 20 }
    Plate {
        anchors.right: parent.right
        width: shop.detailWidth
        height: 76
        color: Theme.ink
        inlayColor: Theme.gold

        Row {
            anchors.centerIn: parent
            spacing: 12
            Coin { width: 52; currency: shop.currency }
            Label { objectName: "money"; height: 52; dark: true; color: "#F3DFA8"; font.pixelSize: Theme.largeText }
        }
    }
    ScrollList {
        id: goods
        objectName: "goods"
        anchors { fill: parent; topMargin: 96; rightMargin: shop.detailWidth + 12 }
        columns: 2

        delegate: Card {
            width: goods.cellWidth
            height: 128

            GoodsIcon { width: 96 }
            Label { objectName: "name"; x: 112; width: parent.width - x; height: 50; font.pixelSize: 32 }
            Row {
                x: 112; y: 54
                spacing: 8
                Coin { y: 3; width: 36; currency: shop.currency }
                Label { objectName: "price"; height: 42; color: "#8A6418"; font.bold: true }
            }
            Label { objectName: "count"; anchors.right: parent.right; y: 54; height: 42; color: Theme.faintInk }
        }
    }
    Rectangle {
        anchors { right: parent.right; top: goods.top; bottom: parent.bottom; bottomMargin: shop.actionHeight }
        width: shop.detailWidth
        radius: 8
        color: Theme.paper
        border { color: Theme.line; width: 2 }

        Column {
            anchors.centerIn: parent
            spacing: 20
            visible: !detail.visible
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170; height: 170
                opacity: 0.35
                address: "Assets/UIResource/Icons_Items/wenhao.png"
            }
            Label { text: "点选左侧的物品，查看详情"; color: Theme.faintInk }
        }
        Item {
            id: detail
            objectName: "detail"
            anchors { fill: parent; margins: 24; topMargin: 14; rightMargin: 10 }

            GoodsIcon { y: 20; width: 96 }
            RichText {
                objectName: "name"
                x: 112
                width: (preview.visible ? preview.x : parent.width) - x - 10
                height: 136
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.largeText
            }
            Rectangle {
                id: preview
                objectName: "preview"
                anchors { right: parent.right; rightMargin: 14 }
                width: 170; height: 136; radius: 8
                color: Theme.card
                Item { objectName: "shape"; anchors { fill: parent; margins: 6 } }
            }
            Divider { y: 144; width: parent.width - 14 }
            ScrollText { objectName: "info"; anchors { fill: parent; topMargin: 166 } font.pixelSize: 26 }
        }
    }
}
