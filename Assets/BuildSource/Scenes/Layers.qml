import QtQuick
import Kit

Item {
    Backdrop { address: "Assets/Pictures/Backdrops/BattleDusk.png" }
}
