import QtQuick
import Kalvor.Native
import Kit

Item {
    id: scene
    component Tiles: Item { property Component delegate: Component { Picture {} } }
    component Scenery: Picture {
        property string name
        property real size: 1
        address: "Assets/Pictures/Scenery/" + name + ".png"
        width: Math.round(implicitWidth * size)
        height: Math.round(implicitHeight * size)
    }

    Picture { anchors.fill: parent; address: "Assets/Pictures/Backdrops/Map.png"; fillMode: Picture.Crop; opaque: true }
    PointerArea { objectName: "Ground"; anchors.fill: parent }
    // The part of the screen that the heads-up display leaves to the map.
    Item { objectName: "Camera"; x: 20; y: 90; width: scene.width - 160; height: scene.height - 130 }

    Item {
        objectName: "Grid"
        transformOrigin: Item.TopLeft

        property Component building: Picture {
            Item {
                objectName: "body"
                x: parent.width * 0.24; y: parent.height * 0.3
                width: parent.width * 0.52; height: parent.height * 0.5
            }
        }
        property Component arrow: Painted { width: 80; height: 40 }
        property Component sign: Item {
            id: sign
            property string text
            property bool wayside
            property bool start
            property bool charmed  // a card's effect lies on the cell
            z: 5000

            Plate {
                objectName: "body"
                x: -width / 2; y: -16
                width: 2 * Math.ceil(name.implicitWidth / 2) + 22; height: 34
                cut: 7
                color: sign.start ? Theme.cinnabar : sign.wayside ? "#D8F3EBD6" : "#EE2C3238"
                lineColor: sign.wayside ? Theme.line : "#C9A860"
                Label {
                    id: name
                    anchors.centerIn: parent
                    markup: sign.text
                    color: sign.wayside ? Theme.faintInk : Theme.card
                    font.pixelSize: Theme.smallText
                }
                Seal { visible: sign.charmed; x: -36; size: 34; text: "策"; color: Theme.gold }
            }
        }

        Painted { objectName: "Lake" }
        Item {
            objectName: "Island"
            Scenery { name: "Lotus"; size: 0.5; x: -236; y: 46 }
            Scenery { name: "Boat"; size: 0.5; x: 110; y: -52 }
            Scenery { name: "Island"; size: 0.34; x: -105; y: -88 }
        }
        Tiles { objectName: "Road" }
        Tiles { objectName: "Effects" }
        Tiles { objectName: "Highlight" }
        Item { objectName: "Arrows" }
        // From the back: buildings, their names, and figures, so that nothing hides a figure.
        Item { objectName: "Standing" }
    }
    Item { objectName: "DiceManager"; anchors.centerIn: parent; width: 900; height: 220 }
}
