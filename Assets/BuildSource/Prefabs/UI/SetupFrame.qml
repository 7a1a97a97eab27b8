import QtQuick
import Kalvor.Native
import Kit

// What the three windows before a run share: the steps along the top, "back" and "confirm" along the bottom.
WindowLayout {
    id: frame
    default property alias contents: body.data
    property int step: 0
    property alias footer: footer.data
    property alias confirmText: confirm.text

    Backdrop { address: "Assets/Pictures/Backdrops/Panel.png" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24

        Repeater {
            model: ["选择角色", "技能卡包", "组建牌组"]
            Row {
                id: entry
                required property int index
                required property string modelData
                readonly property bool current: index === frame.step
                spacing: 16

                Item {
                    width: 150; height: 64
                    visible: entry.index > 0
                    Rectangle {
                        x: 24; y: 31; width: 118; height: 3
                        color: entry.index <= frame.step ? Theme.jade : Theme.line
                    }
                }
                Seal {
                    size: 64
                    text: "壹贰叁"[entry.index]
                    color: entry.current ? Theme.cinnabar : entry.index < frame.step ? Theme.jade : "#9AA3A0"
                }
                Label {
                    height: 64
                    text: entry.modelData
                    color: entry.current ? Theme.ink : Theme.faintInk
                    font { pixelSize: entry.current ? 44 : 32; bold: entry.current }
                }
            }
        }
    }
    Item { id: body; anchors { fill: parent; leftMargin: 40; rightMargin: 40; topMargin: 110; bottomMargin: 138 } }
    Button { objectName: "back"; x: 40; y: 968; width: 260; height: 84; text: "返回" }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 972
        width: Math.max(640, footer.width + 96)
        height: 80
        color: "#E623282D"
        inlayColor: Theme.gold

        Row { id: footer; anchors.centerIn: parent; spacing: 64 }
    }
    Button {
        id: confirm
        objectName: "confirm"
        anchors { right: parent.right; rightMargin: 40 }
        y: 968
        width: 340
        height: 84
        primary: true
        text: "下一步"
    }
}
