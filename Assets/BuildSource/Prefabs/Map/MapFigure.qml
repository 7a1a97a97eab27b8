import QtQuick
import Kalvor.Native
import Kit

// A role or god on the tile map, placed by its feet.
Item {
    id: figure
    property alias avatar: body.avatar
    property string kind  // hero, enemy, visitor or god
    property int level
    property real shift   // aside, for others on its cell
    readonly property color colour: ({ hero: Theme.indigo, enemy: Theme.cinnabar, visitor: Theme.jade })[kind] ?? Theme.gold

    z: 10000 + y

    Item {
        x: Math.round(figure.shift)

        // Still, so that a map that waits for the player draws no frames.
        Figure { id: body; objectName: "body"; x: -40; y: -132; width: 80; height: 132; still: true }
        Rectangle {
            x: -width / 2
            y: -172
            width: Math.max(36, 2 * Math.ceil(tag.implicitWidth / 2) + 12); height: 36
            radius: 18
            color: figure.colour
            border { color: Theme.card; width: 2 }
            Label {
                id: tag
                anchors.centerIn: parent
                text: ({ hero: "我", enemy: "敌" + figure.level, visitor: "遇" })[figure.kind] ?? "神"
                dark: true
                font.pixelSize: Theme.smallText
            }
        }
    }
}
