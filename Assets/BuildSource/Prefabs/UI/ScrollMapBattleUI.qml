import QtQuick
import Kit
import "../Battle"

WindowLayout {
    id: battle
    property real slide: 0  // 1 while the two status panels are off the screen
    readonly property real edge: 20 - slide * 520

    RoleInfoWidget { objectName: "leftRoleInfo"; x: battle.edge; y: 20 }
    RoleInfoWidget { objectName: "rightRoleInfo"; x: battle.width - width - battle.edge; y: 20 }
    SpeedBar { objectName: "speedBar"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 880 }
    SkillBanner { objectName: "skillMessage"; anchors.horizontalCenter: parent.horizontalCenter; y: 230 }
    BattleLog {
        objectName: "LogFrame"
        anchors { bottom: parent.bottom; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: 1240; height: 176
        visible: false
    }
    Button {
        objectName: "startBattle"
        anchors { bottom: parent.bottom; bottomMargin: 50; horizontalCenter: parent.horizontalCenter }
        width: 360; height: 110
        text: "开始战斗"; primary: true; font.pixelSize: 48
    }
    // This battle cannot be paused.
    Button { objectName: "pause"; text: "暂停"; visible: false }
}
