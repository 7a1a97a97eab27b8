import QtQuick
import Kalvor.Native
import Kit

Panel {
    component CheckPoint: Item {
        id: point
        property int round
        property bool reached
        property alias text: seal.text
        objectName: round
        x: track.x + track.width * round / 120; y: track.y + track.height / 2

        Seal { id: seal; x: -21; y: -21; size: 42; color: point.reached ? Theme.cinnabar : Theme.faintInk }
        Label { x: -width / 2; y: 19; text: point.round; color: Theme.faintInk; font.pixelSize: Theme.smallText }
    }
    component Word: Label { height: 40; color: Theme.faintInk; font.pixelSize: 26 }
    component Count: Label { height: 40; color: Theme.cinnabar; font.pixelSize: 34 }

    width: 820
    height: 100
    padding: 14

    Row {
        x: 22; y: 16
        spacing: 5
        Word { text: "第" }
        Count { objectName: "xun" }
        Word { text: "旬 · 第" }
        Count { objectName: "round" }
        Word { text: "回合" }
    }
    PointerArea {
        id: bossBar
        objectName: "bossBar"
        property real value
        x: 300
        width: parent.width - x; height: parent.height

        Bar { id: track; x: 24; y: 17; width: parent.width - 70; height: 16; value: bossBar.value }
        CheckPoint { round: 1; text: "起" }
        CheckPoint { round: 30; text: "战" }
        CheckPoint { round: 70; text: "战" }
        CheckPoint { round: 120; text: "终" }
    }
}
