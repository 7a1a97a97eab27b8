import QtQuick
import Kit

// A window with a workbench and, to its right, a panel that holds the children.
WindowLayout {
    default property alias side: side.contents
    property alias sideTitle: side.title
    property alias footer: bench.footer
    property alias footerHeight: bench.footerHeight
    property alias bagTitle: bench.bagTitle
    property alias emptyText: bench.emptyText
    property alias expands: bench.expands

    Backdrop { address: "Assets/Pictures/Backdrops/Panel.png" }
    Panel { id: side; anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 20 } width: 600; padding: 28 }
    BoardWorkbench { id: bench; anchors { left: parent.left; right: side.left; top: side.top; bottom: side.bottom; leftMargin: 20; rightMargin: Theme.gap } }
}
