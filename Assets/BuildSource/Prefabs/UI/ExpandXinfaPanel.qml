import QtQuick
import Kit
import "../Battle"

BoardFrame {
    expands: true
    bagTitle: "扩展方块"
    emptyText: "方块都已放好"
    sideTitle: "扩展丹田"
    footer: BoardButtons {}

    ScrollText { id: art; objectName: "xinfaText"; width: parent.width; height: 350; font.pixelSize: 26; lineHeight: 1 }
    HintBox { anchors { top: art.bottom; topMargin: 12; bottom: warning.top; bottomMargin: 12 } width: parent.width }
    Label {
        id: warning
        anchors { bottom: back.top; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
        text: "返回后，未放置的方块不会保留"
        color: Theme.faintInk
        font.pixelSize: Theme.smallText
    }
    Button { id: back; objectName: "backButton"; anchors { bottom: parent.bottom; bottomMargin: 4; horizontalCenter: parent.horizontalCenter } width: 320; text: "返回" }
}
