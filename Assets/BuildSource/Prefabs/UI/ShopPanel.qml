import QtQuick
import Kit

ShopFrame {
    id: shop
    property int refreshFee

    component TradeButton: Button {
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
        height: 84
        primary: true
    }

    emptyText: mode.checked ? "货物已经卖完了" : "没有可以出售的东西"
    tools: [
        SwitchToggle { id: mode; objectName: "switch"; height: 76; checked: true; checkedText: "买入"; uncheckedText: "卖出" },
        Button { objectName: "refresh"; height: 74; text: "刷新（" + shop.refreshFee + "金钱）" },
        Button { objectName: "dantian"; height: 74; text: "整理丹田" }
    ]

    TradeButton { objectName: "buy"; width: shop.detailWidth; visible: mode.checked; enabled: shop.hasSelection; text: "购买" }
    TradeButton { objectName: "sell"; width: shop.detailWidth; visible: !mode.checked; enabled: shop.hasSelection; text: "出售" }
}
