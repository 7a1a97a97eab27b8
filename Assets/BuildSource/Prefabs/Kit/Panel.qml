import QtQuick
import Kalvor.Native

// A framed sheet that stops the pointer. Its children lie in the padded area under the title, so
// `anchors.fill: parent` fills what is free; `chromeHeight` is what the frame and title take.
Item {
    id: panel
    default property alias contents: body.data
    property string title
    property int padding: Theme.margin
    property color color: Theme.card
    readonly property real chromeHeight: body.y + padding

    implicitWidth: 640
    implicitHeight: 400

    PointerArea { anchors.fill: parent }
    Rectangle { x: 6; y: parent.height - 8; width: parent.width - 4; height: 15; radius: 7; color: Theme.shadow }
    Rectangle { anchors.fill: parent; radius: 6; color: panel.color; border { color: Theme.ink; width: 2 } }
    Rectangle { anchors { fill: parent; margins: 9 } color: "transparent"; border { color: "#80B98F3C"; width: 1 } }
    Repeater {
        model: 4
        Item {
            required property int index
            x: index === 1 || index === 2 ? panel.width - 8 : 8
            y: index >= 2 ? panel.height - 8 : 8
            rotation: index * 90
            Rectangle { width: 26; height: 4; color: Theme.gold }
            Rectangle { width: 4; height: 26; color: Theme.gold }
            Rectangle { x: 8; y: 8; width: 5; height: 5; color: Theme.gold }
        }
    }
    Heading {
        id: heading
        objectName: "panelTitle"
        x: panel.padding
        y: 26
        width: parent.width - 2 * x
        visible: panel.title !== ""
        text: panel.title
    }
    Item {
        id: body
        x: panel.padding
        y: panel.title !== "" ? heading.y + heading.height + 20 : panel.padding
        width: panel.width - 2 * panel.padding
        height: panel.height - panel.chromeHeight
    }
}
