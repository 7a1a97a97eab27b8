import QtQuick

MouseArea {
    id: slider
    property real value: 0
    property real minimum: 0
    property real maximum: 1
    property real step: 0
    readonly property real share: maximum > minimum ? Math.max(0, Math.min(1, (value - minimum) / (maximum - minimum))) : 0

    implicitWidth: 360
    implicitHeight: Theme.thumb
    opacity: enabled ? 1 : 0.5
    preventStealing: true

    function follow(mouse) {
        const span = Math.max(0, Math.min(1, (mouse.x - track.x) / track.width)) * (maximum - minimum)
        value = Math.min(maximum, minimum + (step > 0 ? Math.round(span / step) * step : span))
    }
    onPressed: mouse => follow(mouse)
    onPositionChanged: mouse => follow(mouse)

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: parent.width - 44; height: 12; radius: 6
        color: Theme.line
        Rectangle { width: parent.width * slider.share; height: 12; radius: 6; color: Theme.indigo }
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: track.width * slider.share
        width: 44; height: 44; radius: 22
        color: slider.pressed ? Theme.gold : Theme.card
        border { color: Theme.ink; width: 3 }
    }
}
