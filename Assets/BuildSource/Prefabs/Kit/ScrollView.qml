import QtQuick

// Scrolls up and down by drag, wheel or its bar. Set `contentHeight`; children may take `innerWidth`.
Item {
    id: view
    default property alias contents: flick.flickableData
    property alias contentHeight: flick.contentHeight
    property alias contentY: flick.contentY
    property bool followEnd: false  // keep the newest line in sight, as a log does
    property bool held: false  // a drag belongs to something in it, and does not scroll
    readonly property real innerWidth: width - 20
    readonly property real range: Math.max(0, flick.contentHeight - height)

    implicitWidth: 480
    implicitHeight: flick.contentHeight
    onRangeChanged: flick.contentY = followEnd ? range : Math.min(flick.contentY, range)

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        interactive: view.range > 0 && !view.held
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
    }
    MouseArea {
        anchors.fill: parent
        enabled: view.range > 0  // or else the wheel is for a list around this one
        acceptedButtons: Qt.NoButton
        cursorShape: undefined
        onWheel: wheel => flick.contentY = Math.max(0, Math.min(view.range, flick.contentY - wheel.angleDelta.y))
    }
    MouseArea {
        anchors.right: parent.right
        width: 20
        height: parent.height
        visible: view.range > 1
        preventStealing: true

        function follow(mouse) {
            flick.contentY = view.range * Math.max(0, Math.min(1, (mouse.y - grip.height / 2) / (height - grip.height)))
        }
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)

        Rectangle { x: 14; width: 2; height: parent.height; color: Theme.line }
        Rectangle {
            id: grip
            x: 10
            y: view.range > 0 ? (view.height - height) * flick.contentY / view.range : 0
            width: 10
            height: Math.max(40, view.height * view.height / Math.max(1, view.height + view.range))
            radius: 5
            color: Theme.gold
        }
    }
}
