import QtQuick
import Kit

// Square cells, centred and as large as fit.
Item {
    id: grid
    property int rows: 1
    property int columns: 1
    property real maxPitch: parent.maxPitch ?? 84
    readonly property real pitch: Math.max(1, Math.floor(Math.min(maxPitch, width / columns, height / rows)))
    readonly property Item container: field
    property Component delegate: BlockCell { pitch: grid.pitch }

    width: parent.width
    height: parent.height

    Painted { objectName: "pieces"; anchors.fill: field }
    Item { id: field; anchors.centerIn: parent; width: grid.columns * grid.pitch; height: grid.rows * grid.pitch }
}
