import QtQuick
import Kalvor.Native
import Kit
import "../Map"

WindowLayout {
    id: hud
    windowClass: "TileMapUI"
    readonly property int edge: 20
    readonly property int column: 360  // the width of what stands along the right edge

    Item { objectName: "pops" }

    HeroStatus { objectName: "status"; x: hud.edge; y: hud.edge }
    BossProgress { objectName: "progress"; x: Math.round((hud.width - width) / 2) + 85; y: hud.edge }

    Row {
        id: menus
        anchors { right: parent.right; top: parent.top; margins: hud.edge }
        spacing: 12
        Button { objectName: "log"; text: "日志"; width: 174 }
        Button { objectName: "system"; text: "系统"; width: 174 }
    }
    RoadNews { objectName: "news"; anchors { right: roll.right; bottom: roll.top; bottomMargin: 16 } }
    Column {
        id: notes
        x: menus.x; y: 118
        spacing: 18
        QuestList { objectName: "quests"; width: hud.column }
        HudHint { objectName: "hint"; width: hud.column; height: roll.y - notes.y - y - 16 }
    }

    // The hand and the buttons keep to the corners, clear of the ring's near tip.
    CardHand { objectName: "hand"; x: hud.edge; y: hud.height - height - hud.edge; width: 700 }

    Button {
        objectName: "build"
        anchors { right: roll.left; bottom: parent.bottom; margins: hud.edge }
        text: "角色 · 武学"
        width: 260; height: 96
    }
    Button {
        id: roll
        objectName: "roll"
        anchors { right: parent.right; bottom: parent.bottom; margins: hud.edge }
        text: "出发"
        primary: true
        width: hud.column; height: 124
        font.pixelSize: 52
    }

    // Takes the place of the boss bar while a card is aimed.
    PointerArea {
        id: targeting
        objectName: "targeting"
        property string title
        property string text
        property bool byTouch
        property bool refused
        x: Math.round((hud.width - width) / 2) + 85; y: hud.edge - 4
        width: 836; height: 112

        Plate { anchors.fill: parent; color: "#2A3035"; lineColor: Theme.ink; inlayColor: Theme.gold }
        Column {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            Label {
                width: 620
                markup: targeting.title + (targeting.refused ? "：执行失败，按取消收起"
                                         : targeting.byTouch ? "：点选一格，再点一次确认" : "：点击一格作为目标")
                dark: true
                color: "#EBC877"
            }
            Label { width: 620; markup: targeting.text; dark: true; maximumLineCount: 1; font.pixelSize: Theme.smallText }
        }
        Button { objectName: "cancel"; x: parent.width - width - 20; y: 18; width: 160; height: Theme.thumb; text: "取消" }
    }

    Modal {
        objectName: "logPanel"
        anchors.fill: parent
        title: "日志"
        closable: true
        ScrollText { id: logText; objectName: "logText"; anchors.fill: parent }
        Label { anchors.centerIn: parent; visible: logText.text === ""; text: "暂无记录"; color: Theme.faintInk }
    }
    SystemMenu { objectName: "systemPanel"; anchors.fill: parent }
}
