import QtQuick

// The root of every window's layout.
Item {
    // Needed only in a variant, whose file is not named after its window class.
    property string windowClass

    width: 1920
    height: 1080
}
