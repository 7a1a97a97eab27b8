import QtQuick
import Kit
import "../Battle"

BoardFrame {
    windowClass: "DantianUI"
    footer: BoardButtons {}

    Column {
        id: status
        width: parent.width
        spacing: 10

        Item {
            width: parent.width
            height: 70
            Label { objectName: "layerText"; x: 6; height: parent.height; font.pixelSize: Theme.titleText }
            Row {
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                spacing: 8
                Picture { width: 48; height: 48; address: "Assets/UIResource/Icons_Items/coin.png" }
                Label { objectName: "moneyText"; height: 48; font.pixelSize: Theme.largeText }
            }
        }
        StatBar { objectName: "hpBar"; caption: "生命" }
        StatBar { objectName: "mpBar"; caption: "内力"; color: Theme.element("水") }
        Divider { width: parent.width }
        SkillCard { objectName: "weaponItem"; width: parent.width; height: 96; emptyText: "武器" }
        SkillCard { objectName: "armorItem"; width: parent.width; height: 96; emptyText: "护具" }
        SkillCard { objectName: "accItem"; width: parent.width; height: 96; emptyText: "饰品" }
        Divider { width: parent.width }
    }
    ScrollText {
        objectName: "xinfaText"
        anchors { top: status.bottom; topMargin: 10; bottom: buttons.top; bottomMargin: 14 }
        width: parent.width
        font.pixelSize: 26
        lineHeight: 1
    }
    Row {
        id: buttons
        anchors { bottom: parent.bottom; bottomMargin: 4; horizontalCenter: parent.horizontalCenter }
        spacing: 20

        Button { objectName: "testBattleButton"; visible: false; text: "测试战斗" }
        Button { objectName: "startBattleButton"; visible: false; width: 280; primary: true; text: "开始战斗" }
        Button { objectName: "backButton"; width: 280; primary: true; text: "返回" }
    }
}
