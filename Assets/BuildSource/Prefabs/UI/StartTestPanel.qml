import QtQuick
import Kit

WindowLayout {
    component MenuButton: Button { width: 400; height: 96; font.pixelSize: 40 }

    Backdrop { address: "Assets/Pictures/Backdrops/Title.png" }
    Heading { objectName: "title"; y: 220; width: parent.width; text: "Kalvor 测试"; font.pixelSize: 110 }
    Column {
        y: 520
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 28

        MenuButton { id: resume; objectName: "resume"; primary: true; visible: false }
        MenuButton { objectName: "start"; text: "开始游戏"; primary: !resume.visible }
        MenuButton { objectName: "load"; text: "读取存档" }
    }
}
