import QtQuick
import Kalvor.Native
import Kit

Item {
    id: scene
    readonly property int unit: 100

    component Distance: Item {
        y: -world.y; width: 1920; height: scene.height
        Picture { anchors.fill: parent; address: "Assets/Pictures/Scroll/Sky.png"; fillMode: Picture.Stretch }
        Picture { y: world.y - 740; width: 1920; height: 600; address: "Assets/Pictures/Scroll/Hills.png" }
    }
    component Road: Picture { y: -187; width: 1920; height: 420; address: "Assets/Pictures/Scroll/Road.png"; fillMode: Picture.Stretch }
    // Stands with its foot at `ground`.
    component Standing: Picture {
        property string name
        property int size: 300
        property int ground: -176
        y: ground - size * 0.75; width: size; height: size
        address: "Assets/Pictures/Buildings/" + name + ".png"
    }
    component Scenery: Picture {
        property string name
        property real size: 1
        width: Math.round(implicitWidth * size); height: Math.round(implicitHeight * size)
        address: "Assets/Pictures/Scenery/" + name + ".png"
    }

    // Its origin is on the road, in the middle of the screen.
    Item {
        id: world
        objectName: "World"
        x: Math.round(scene.width / 2); y: Math.round(scene.height) - 233

        Item { objectName: "FarC"; Distance { x: -2880 } Distance { x: -960 } Distance { x: 960 } }
        Item {
            objectName: "FarB"
            Scenery { name: "Crane"; x: 250; y: -680; size: 0.8 }
            Scenery { name: "Crane"; x: 380; y: -630; size: 0.55 }
            Scenery { name: "Cloud"; x: 1100; y: -560; size: 1.3 }
            Scenery { name: "Crane"; x: 2300; y: -700; size: 0.7 }
            Scenery { name: "Cloud"; x: 3400; y: -620; size: 1.1 }
        }
        Rectangle {
            x: -world.x; y: -280; width: scene.width; height: 140
            gradient: Gradient {
                GradientStop { position: 0; color: "#00C9CFA4" }
                GradientStop { position: 0.45; color: "#C2CA9C" }
                GradientStop { position: 0.9; color: "#A9B884" }
            }
        }
        Item {
            objectName: "FarA"
            Standing { name: "Inn"; x: -20; size: 260; ground: -206 }
            Standing { name: "Willow"; x: 1200; size: 280; ground: -196 }
            Standing { name: "Blossom"; x: 2000; size: 260; ground: -196 }
            Standing { name: "Pine"; x: -930; size: 380 }
            Standing { name: "Bamboo"; x: -640; size: 320 }
            Standing { name: "Willow"; x: -270; size: 360 }
            Standing { name: "Blossom"; x: 230; size: 320 }
            Standing { name: "Rock"; x: 520; size: 220 }
            Standing { name: "Maple"; x: 720; size: 360 }
            Standing { name: "Pine"; x: 1500; size: 320 }
            Standing { name: "Bamboo"; x: 1750; size: 380 }
        }
        Item { objectName: "Base"; Road { x: -2880 } Road { x: -960 } Road { x: 960 } }
        Item { objectName: "Roles" }
        Item {
            objectName: "Front"
            Scenery { name: "Grass"; x: -700; y: 140; size: 3 }
            Scenery { name: "Grass"; x: 60; y: 120; size: 3.6 }
            Scenery { name: "Grass"; x: 1100; y: 150; size: 2.8 }
            Standing { name: "Rock"; x: 480; size: 340; ground: 226 }
        }

        Item { objectName: "PlayerStandPoint"; x: -4 * scene.unit }
        Item { objectName: "RoleStandPoint"; x: 7.6 * scene.unit }
        Item { objectName: "SpawnRolePoint"; x: 14 * scene.unit }
    }
}
