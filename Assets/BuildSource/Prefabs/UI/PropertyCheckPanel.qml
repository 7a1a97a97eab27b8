import QtQuick
import Kit

// It stands high, so that the message with the result finds room under the dice.
Modal {
    id: check
    property int diceCount: 0
    property bool rolled: false

    panelWidth: 1040
    panelHeight: 860
    panelDrop: -76

    Label {
        objectName: "currentValue"
        width: parent.width
        height: 60
        color: Theme.indigo
        font.pixelSize: 42
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        objectName: "targetValue"
        y: 60
        width: parent.width
        height: 60
        color: Theme.cinnabar
        font.pixelSize: 42
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        id: tray
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 880; height: 400; radius: 200
        color: "#5A2C22"
        border { color: Theme.ink; width: 3 }

        Rectangle {
            anchors { fill: parent; margins: 22 }
            radius: height / 2
            border { color: Theme.gold; width: 3 }
            gradient: Gradient {
                GradientStop { position: 0; color: "#2C5245" }
                GradientStop { position: 0.3; color: "#44786A" }
                GradientStop { position: 1; color: "#58917C" }
            }
        }
        Rectangle {
            anchors { fill: parent; margins: 46 }
            radius: height / 2
            color: "transparent"
            border { color: "#40F3DFA8"; width: 2 }
        }
        Column {
            anchors.centerIn: parent
            spacing: 14
            visible: !check.rolled
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: check.diceCount > 0 ? "掷 " + check.diceCount + " 枚骰子" : "不掷骰子"
                color: "#F3DFA8"
                font.pixelSize: 54
            }
            Label { text: "当前值加上点数，达到目标值即为成功"; dark: true }
        }
        Item { objectName: "dice"; anchors.centerIn: parent; width: 740; height: 230 }
    }
    Button {
        objectName: "check"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        width: 360
        height: 92
        enabled: !check.rolled
        primary: true
        text: "检定"
    }
}
