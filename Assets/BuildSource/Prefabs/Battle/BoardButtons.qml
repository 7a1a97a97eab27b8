import QtQuick
import Kit

// The buttons under a board.
Row {
    property bool hasDetail: true

    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    spacing: 20

    Button { objectName: "orderButton"; text: "出招顺序" }
    Button { objectName: "clearSkillsButton"; text: "全部卸下" }
    Button { objectName: "roleDetailButton"; text: "角色详情"; visible: parent.hasDetail }
}
