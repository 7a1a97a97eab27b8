import QtQuick
import QtQuick.Layouts
import Kalvor.Native
import Kit

Item {
    component Side: Panel {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            spacing: 12
            Toggle { id: listTab; objectName: "listTab"; tab: true; checked: true; text: "自定名单" }
            Toggle { objectName: "battleTab"; tab: true; text: "战斗配置" }
        }
        ScrollList {
            id: fighters
            objectName: "fighters"
            anchors { fill: parent; topMargin: 92 }
            visible: listTab.checked
            emptyText: "名单为空"
            delegate: Card {
                width: fighters.cellWidth
                height: details.y + details.height + 2 * padding
                interactive: false
                Picture { objectName: "portrait"; width: 120; height: 120 }
                Label { objectName: "name"; x: 140; height: 72; font.pixelSize: Theme.largeText }
                Button { objectName: "loadExcelData"; anchors.right: parent.right; height: 72; text: "读表属性" }
                RichText { id: details; objectName: "details"; x: 140; y: 84; width: parent.width - x; font.pixelSize: 26 }
            }
        }
        RowLayout {
            y: 104
            width: parent.width
            visible: !listTab.checked
            spacing: Theme.gap
            Label { text: "战斗" }
            Dropdown { objectName: "battleKey"; Layout.fillWidth: true }
            Label { text: "等级" }
            TextField { objectName: "level"; Layout.preferredWidth: 140 }
        }
    }

    Backdrop { address: "Assets/Pictures/Backdrops/Panel.png" }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: 24
        RowLayout {
            spacing: 24
            Side { objectName: "left"; title: "我方" }
            Side { objectName: "right"; title: "敌方" }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap
            Toggle { objectName: "useZhujue"; text: "主角参战" }
            Button { objectName: "heroBoard"; text: "主角丹田" }
            Item { Layout.fillWidth: true }
            Button { objectName: "readAsset"; text: "重读文件" }
            Button { objectName: "storeSettings"; text: "保存设置" }
            Button { objectName: "recallSettings"; text: "读取设置" }
            Item { Layout.fillWidth: true }
            Button { objectName: "fightLists"; text: "名单对战" }
            Button { objectName: "launch"; text: "开始战斗"; primary: true }
        }
    }
}
