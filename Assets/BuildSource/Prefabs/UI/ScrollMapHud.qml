import QtQuick
import Kalvor.Native
import Kit
import "../Map"

WindowLayout {
    id: hud
    readonly property int edge: 20

    component Prompt: Plate {
        property alias text: words.text
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(hud.height * 0.2); width: 440; height: 84
        visible: false
        lineColor: Theme.ink
        inlayColor: "#E0BC6E"
        Label { id: words; anchors.centerIn: parent; dark: true; font.pixelSize: Theme.largeText }
    }

    RoleInfoWidget { objectName: "roleInfo"; x: hud.edge; y: hud.edge }
    Row {
        anchors { right: parent.right; top: parent.top; margins: hud.edge }
        spacing: 12
        Button { objectName: "pause"; text: "暂停"; width: 174; visible: false }
        Button { objectName: "setting"; text: "系统"; width: 174 }
    }
    HudHint { objectName: "hint"; x: hud.width - width - hud.edge; y: 118; width: 400; height: 520 }
    Prompt { objectName: "battlePrompt"; color: Theme.cinnabar; text: "↑ 战斗　　↓ 交谈" }
    Prompt { objectName: "interactPrompt"; color: Theme.indigo; text: "↑ 互动　　↓ 交谈" }

    Plate {
        id: keys
        anchors { right: parent.right; bottom: parent.bottom; margins: hud.edge }
        width: 500; height: 60
        color: "#D923282D"; lineColor: Theme.ink; inlayColor: Theme.gold
        Label { anchors.centerIn: parent; text: "← → 行走　　↑ 互动　　↓ 交谈"; dark: true; font.pixelSize: 26 }
    }
    Button {
        objectName: "start"
        anchors { right: keys.right; bottom: keys.top; bottomMargin: Theme.gap }
        text: "出发"; primary: true; width: 300; visible: false
    }
    // Enlarged, as its cards rest at less than their full size.
    Item {
        objectName: "cardRoot"
        x: -8; y: hud.height - 226
        width: 900; height: 190
        scale: 1.3
        transformOrigin: Item.TopLeft
    }
}
