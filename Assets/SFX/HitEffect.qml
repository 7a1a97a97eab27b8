import QtQuick
import Kalvor.Native

// A picture that springs up, drifts and fades as `progress` runs from 0 to 1.
Item {
    id: effect
    property alias address: picture.address
    property alias mirror: picture.mirror
    property real progress
    property real spin  // degrees over its life
    property real rise

    width: 320
    height: 320

    Picture {
        id: picture
        width: parent.width
        height: parent.height
        y: -effect.rise * effect.progress
        scale: 1.05 - 0.6 * Math.pow(1 - effect.progress, 4)
        rotation: (mirror ? -1 : 1) * effect.spin * (effect.progress - 0.4)
        opacity: Math.min(1, 2.2 * (1 - effect.progress))
    }
}
