import QtQuick
import QtQuick.Layouts
import Kit

// Lies over the left of the map, and folds away into one button.
WindowLayout {
    id: runner
    property bool folded: false

    component Caption: Label { color: Theme.faintInk }
    component Action: Button { Layout.fillWidth: true; Layout.preferredWidth: 1; Layout.preferredHeight: Theme.thumb }

    Button {
        objectName: "unfold"
        anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
        visible: runner.folded
        text: "指令台"
    }
    Panel {
        anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
        width: 600; height: form.implicitHeight + chromeHeight
        padding: 30
        visible: !runner.folded
        title: "指令台"

        GridLayout {
            id: form
            width: parent.width
            columns: 3
            rowSpacing: 14; columnSpacing: 14

            Caption { text: "指令" }
            TextField { objectName: "commandName"; Layout.fillWidth: true; placeholder: "指令名称" }
            Dropdown { objectName: "commands"; Layout.preferredWidth: 150; Layout.preferredHeight: Theme.thumb; text: "列表 ▾" }

            Caption { text: "参数" }
            TextField { objectName: "commandParam"; Layout.fillWidth: true; placeholder: "以 , 分隔" }
            Button { objectName: "execute"; Layout.preferredWidth: 150; Layout.preferredHeight: Theme.thumb; primary: true; text: "执行" }

            Caption { text: "骰点" }
            TextField { objectName: "dicePoint"; Layout.fillWidth: true; placeholder: "下一次的点数" }
            Button { objectName: "setDice"; Layout.preferredWidth: 150; Layout.preferredHeight: Theme.thumb; text: "指定" }

            Divider { Layout.columnSpan: 3; Layout.fillWidth: true }
            GridLayout {
                Layout.columnSpan: 3
                columns: 3
                rowSpacing: 14; columnSpacing: 14
                Action { objectName: "saveSlot"; text: "保存" }
                Action { objectName: "loadSlot"; text: "读取" }
                Action { objectName: "testTables"; text: "试读配置" }
                Action { objectName: "xunBonus"; text: "旬奖励" }
                Action { objectName: "fold"; Layout.column: 2; Layout.row: 1; text: "收起" }
            }
        }
    }
}
