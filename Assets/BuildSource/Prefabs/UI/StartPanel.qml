import QtQuick
import Kit

// The picture behind it is the scene's.
WindowLayout {
    component MenuButton: Button { width: 400; height: 96; font.pixelSize: 40 }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
        spacing: 6

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -70 }
            spacing: 28
            Seal { y: 92; text: "侠"; size: 112 }
            Label { text: "Kalvor"; font { pixelSize: 200; bold: true; letterSpacing: 2 } }
        }
        Divider { anchors.horizontalCenter: parent.horizontalCenter; width: 900 }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 560 }
        spacing: 28

        MenuButton { objectName: "login"; text: "登录"; primary: true; visible: false }
        MenuButton { objectName: "start"; text: "开始游戏"; primary: true; visible: false }
        MenuButton { objectName: "load"; text: "读取存档"; visible: false }
    }
    // A pale strip keeps the line readable over the dark rocks of the picture.
    Rectangle {
        anchors.centerIn: notice
        width: notice.paintedWidth + 56
        height: notice.paintedHeight + 20
        radius: 8
        color: Theme.card
        opacity: 0.85
        visible: notice.visible
    }
    Label {
        id: notice
        objectName: "notice"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 190 }
        width: 1600
        horizontalAlignment: Text.AlignHCenter
        color: Theme.cinnabar
        visible: false
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
        spacing: 28

        Button { objectName: "achievements"; text: "成就"; width: 220 }
        Button { objectName: "updateLog"; text: "更新日志"; width: 220 }
        Button { objectName: "versionNotes"; text: "版本说明"; width: 220 }
    }
}
