import QtQuick
import Kit

Modal {
    component Setting: Item {
        property alias text: label.text
        property alias part: toggle.objectName
        width: 520; height: Theme.thumb
        Label { id: label; height: parent.height; font.pixelSize: 34 }
        SwitchToggle { id: toggle; anchors.right: parent.right; width: 250 }
    }

    title: "系统"
    closable: true
    panelWidth: 680
    panelHeight: menu.height + chromeHeight + 16

    Column {
        id: menu
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        Row {
            spacing: 20
            Button { objectName: "save"; text: "保存"; width: 250; primary: true }
            Button { objectName: "load"; text: "读取"; width: 250 }
        }
        Setting { part: "music"; text: "音乐" }
        Setting { part: "sound"; text: "音效" }
        Divider { width: 520 }
        Button { objectName: "mainMenu"; text: "返回主菜单"; width: 520 }
    }
}
