import QtQuick
import Kit

Panel {
    id: quests
    property string text
    // A task is its name on a line, its description, and an empty line.
    readonly property string shown: text.trim().split("\n\n").map(task => task.replace(/^(.+)\n/, "<color=#B23A2E>$1</color>\n")).join("\n")

    height: Math.min(300, list.implicitHeight + 44 + chromeHeight)
    padding: 22

    Seal { size: 36; text: "任"; color: Theme.gold }
    Label { x: 46; height: 36; text: "任务"; font.pixelSize: 28 }
    Label {
        anchors.right: parent.right
        height: 36
        visible: quests.text === ""
        text: "暂无"
        color: Theme.faintInk
        font.pixelSize: Theme.smallText
    }
    ScrollText {
        id: list
        y: 44
        implicitHeight: quests.text === "" ? -8 : contentHeight
        width: parent.width + 10; height: parent.height - y
        visible: quests.text !== ""
        text: quests.shown
        font.pixelSize: Theme.smallText
    }
}
