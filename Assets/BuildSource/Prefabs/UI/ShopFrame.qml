import QtQuick
import Kalvor.Native
import Kit

// What the layouts of ShopPanel share: the goods on the left, the details of one on the right. A layout's children lie
// over them; `tools` stand above the goods, and `actionHeight` is kept free under the details.
Modal {
    id: shop
    property alias tools: tools.data
    property alias emptyText: goods.emptyText
    property bool showsPrices: true
    property int actionHeight: 104
    readonly property int detailWidth: 600
    readonly property bool hasSelection: detail.visible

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
            Picture { width: 52; height: 52; address: "Assets/UIResource/Icons_Items/coin.png" }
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
                visible: shop.showsPrices
                Picture { y: 3; width: 36; height: 36; address: "Assets/UIResource/Icons_Items/coin.png" }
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
            anchors { fill: parent; margins: 24; rightMargin: 10 }

            GoodsIcon { width: 96 }
            Label { objectName: "name"; x: 116; width: parent.width - x - 14; height: 96; font.pixelSize: 40 }
            Divider { y: 104; width: parent.width - 14 }
            ScrollText {
                objectName: "info"
                anchors { fill: parent; topMargin: 128; bottomMargin: preview.visible ? preview.height + 12 : 0 }
                font.pixelSize: 28
            }
            Rectangle {
                id: preview
                objectName: "preview"
                anchors.bottom: parent.bottom
                width: parent.width - 14
                height: 180
                radius: 8
                color: Theme.card

                Label { x: 20; height: parent.height; text: "形状"; color: Theme.faintInk; font.pixelSize: 26 }
                Item { objectName: "shape"; anchors.centerIn: parent; width: 320; height: 156 }
            }
        }
    }
}
