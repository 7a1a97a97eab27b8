import QtQuick

// Rows or tiles that the window adds, each made from `delegate` unless it brings its own template.
// They usually take `width: list.cellWidth`.
ScrollView {
    id: list
    property Component delegate
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property alias emptyText: empty.text
    readonly property Item container: grid
    readonly property real cellWidth: Math.floor((innerWidth - (columns - 1) * spacing) / columns)

    // The grid is measured once a frame, so a list that is cleared and filled again keeps its place.
    contentHeight: Math.max(grid.height, grid.children.length === 0 && empty.text !== "" ? empty.height : 0)

    Grid { id: grid; columns: 1; spacing: 12 }
    Label {
        id: empty
        width: list.innerWidth
        height: 120
        visible: grid.children.length === 0
        color: Theme.faintInk
        horizontalAlignment: Text.AlignHCenter
    }
}
