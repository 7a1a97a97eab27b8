import QtQuick
import Kalvor.Native

// Picks one of `options`.
Button {
    id: dropdown
    property var options: []
    property int currentIndex: 0

    text: (options[currentIndex] ?? "") + " ▾"
    onClicked: popup.active = true
    // Its list lies elsewhere, so it closes when the dropdown leaves the screen, as under a window that hides its own.
    onVisibleChanged: if (!visible) popup.active = false

    // The list lies on the canvas, so that nothing of the window covers or clips it.
    Loader {
        id: popup
        active: false
        sourceComponent: PointerArea {
            parent: Stage.overlay
            width: Stage.width
            height: Stage.height
            // Escape closes the list as a click beside it does.
            wayOut: true
            onClicked: popup.active = false

            Panel {
                readonly property point corner: dropdown.mapToItem(Stage.overlay, 0, dropdown.height)
                x: Math.min(corner.x, Stage.width - width)
                y: Math.min(corner.y, Stage.height - height)
                width: Math.max(360, dropdown.width)
                height: Math.min(620, list.implicitHeight + chromeHeight)
                padding: 24

                ScrollList {
                    id: list
                    anchors.fill: parent
                    spacing: 4
                    Repeater {
                        parent: list.container
                        model: dropdown.options
                        Card {
                            id: row
                            required property int index
                            required property string modelData
                            width: list.cellWidth
                            height: Theme.thumb
                            selected: index === dropdown.currentIndex
                            onClicked: { dropdown.currentIndex = index; popup.active = false }
                            Label { anchors.fill: parent; text: row.modelData }
                        }
                    }
                }
            }
        }
    }
}
