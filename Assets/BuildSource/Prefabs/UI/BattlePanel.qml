import QtQuick
import Kalvor.Native
import Kit
import "../Battle"

WindowLayout {
    id: battle
    property int timeScale: 2
    property string scenery
    property int crowd: 5  // fighters on the fuller side: the fewer there are, the larger they stand
    property bool paused: false
    readonly property bool numbered: crowd > 1  // a duel needs no slot numbers
    readonly property real figureHeight: crowd <= 1 ? 330 : crowd <= 3 ? 285 : 245
    readonly property real frontGap: crowd <= 1 ? 370 : crowd <= 3 ? 280 : 205
    readonly property real slotStep: crowd <= 3 ? 235 : Math.min(215, (width / 2 - frontGap - 118) / 4)
    // The backdrops have their horizon in the middle.
    readonly property real frontLine: height / 2 + 238 + (height - 1080) * 0.16
    readonly property real backLine: height / 2 + 84 + (height - 1080) * 0.06

    windowClass: "BattleUI"

    // A fighter's feet. The slots zigzag away from the middle, so that nobody hides another.
    component Slot: Item {
        required property int index
        property int side
        readonly property real figureHeight: battle.figureHeight
        readonly property bool numbered: battle.numbered
        x: Math.round(battle.width / 2 + side * (battle.frontGap + index * battle.slotStep))
        y: Math.round(index % 2 === 0 ? battle.frontLine : battle.backLine)
        z: y
    }

    Backdrop { address: battle.scenery }
    Item {
        objectName: "field"
        anchors.fill: parent
        Repeater { model: 5; Slot { objectName: "playerPos" + index; side: -1 } }
        Repeater { model: 5; Slot { objectName: "enemyPos" + index; side: 1 } }
        Item { objectName: "aoePos" }
    }

    Plate {
        x: 24; y: 24; width: 250; height: 80
        color: "#E623282D"; lineColor: Theme.ink; inlayColor: Theme.gold
        Label {
            objectName: "roundText"
            anchors { fill: parent; margins: 12 }
            markup: "第0回合"
            dark: true
            font.pixelSize: Theme.largeText
            horizontalAlignment: Text.AlignHCenter
        }
    }
    SpeedBar { objectName: "speedBar"; numbered: battle.numbered; y: 14; width: 1080; anchors.horizontalCenter: parent.horizontalCenter }
    Row {
        anchors { right: parent.right; top: parent.top; margins: 24 }
        spacing: Theme.gap
        Button { objectName: "timeButton"; width: 130; text: "x" + battle.timeScale }
        Button { objectName: "pauseButton"; width: 160; text: "暂停"; primary: battle.paused }
    }
    SkillBanner {
        objectName: "skillMessage"
        y: 186 + (parent.height - 1080) * 0.3
        anchors.horizontalCenter: parent.horizontalCenter
    }
    BattleLog {
        objectName: "LogFrame"
        anchors { bottom: parent.bottom; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: 1240
        height: 176 + Math.round((parent.height - 1080) * 0.3)
    }
    Seal {
        objectName: "verdict"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 300
        size: 230
        rotation: -6
        antialiasing: true
        visible: false
        color: text === "胜" ? Theme.cinnabar : Theme.ink
    }
}
