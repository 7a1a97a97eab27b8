import QtQuick

// The usual window: a veil (the part "veil") and a centred panel that holds the children. With `closable` it
// has the part "close" on its corner.
WindowLayout {
    id: modal
    default property alias contents: panel.contents
    property alias title: panel.title
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height
    property alias panelVisible: panel.visible
    property alias padding: panel.padding
    property real panelDrop: 0  // how far below the middle the panel stands
    property alias veilColor: veil.color
    property bool closable: false
    readonly property alias chromeHeight: panel.chromeHeight

    Veil { id: veil; objectName: "veil" }
    Panel {
        id: panel
        objectName: "panel"
        anchors { centerIn: parent; verticalCenterOffset: modal.panelDrop }
        width: 1200; height: 760
    }
    CloseButton {
        objectName: modal.closable ? "close" : ""
        visible: modal.closable
        anchors { right: panel.right; top: panel.top; margins: 20 }
    }
}
