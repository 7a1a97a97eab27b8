import QtQuick
import QtQuick.Layouts
import Kalvor.Native
import Kit
import "../Prefabs/Battle"

Item {
    component Reading: Label { Layout.fillWidth: true; Layout.preferredWidth: 1; font.pixelSize: 28 }

    component RoleItem: Panel {
        Layout.fillHeight: true
        Layout.preferredWidth: 600
        padding: 28

        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            RowLayout {
                spacing: 12
                Dropdown { objectName: "roleDropdown"; Layout.fillWidth: true }
                Label { text: "等级" }
                TextField { objectName: "levelField"; Layout.preferredWidth: 110; text: "1" }
            }
            RowLayout {
                spacing: 12
                Button { objectName: "loadButton"; Layout.fillWidth: true; implicitWidth: 100; text: "载入" }
                Button { objectName: "loadZhujueButton"; Layout.fillWidth: true; implicitWidth: 100; text: "主角" }
                Button { objectName: "attributeButton"; Layout.fillWidth: true; implicitWidth: 100; text: "属性" }
            }
            RowLayout {
                spacing: Theme.gap
                Picture { objectName: "portrait"; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
                GridLayout {
                    columns: 2
                    Label { objectName: "playerName"; Layout.columnSpan: 2; markup: "未载入角色"; font.pixelSize: Theme.largeText }
                    Reading { objectName: "hp"; color: Theme.cinnabar }
                    Reading { objectName: "mp"; color: Theme.indigo }
                    Reading { objectName: "sp" }
                    Reading { objectName: "hudun" }
                }
            }
            // The list begins with a line break, which leaves room for its heading.
            RichText {
                objectName: "equippedSkills"
                Layout.fillWidth: true
                Layout.minimumHeight: 68
                font.pixelSize: 26
                Label { text: "技能"; color: Theme.faintInk; font.pixelSize: Theme.smallText }
            }
            Label { text: "状态"; color: Theme.faintInk; font.pixelSize: Theme.smallText }
            RichText { objectName: "buffs"; Layout.fillWidth: true; Layout.minimumHeight: 36; font.pixelSize: 26 }
            BattleLog { objectName: "debugInfo"; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }

    Backdrop { address: "Assets/Pictures/Backdrops/Panel.png" }
    RowLayout {
        anchors { fill: parent; margins: 24 }
        spacing: 20
        RoleItem { objectName: "leftA"; title: "我方" }
        ColumnLayout {
            spacing: Theme.gap
            Heading { objectName: "roundText"; Layout.fillWidth: true; text: "回合:0" }
            BattleLog { objectName: "debugText"; Layout.fillWidth: true; Layout.fillHeight: true }
            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
                Toggle { objectName: "stepToggle"; text: "单步调试" }
                Button { objectName: "nextStepButton"; Layout.fillWidth: true; text: "下一步" }
                Button { objectName: "loadLastBattleButton"; Layout.fillWidth: true; text: "重打上一场" }
                Button { objectName: "startButton"; Layout.fillWidth: true; text: "开始战斗"; primary: true }
            }
        }
        RoleItem { objectName: "rightA"; title: "敌方" }
    }
}
