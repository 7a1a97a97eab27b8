import QtQuick
import Kalvor.Native

// Rice paper over the whole screen, with a picture on it if `address` names one.
Veil {
    property alias address: picture.address

    color: Theme.paper
    Picture { id: picture; anchors.fill: parent; fillMode: Picture.Crop; opaque: address !== "" }
}
