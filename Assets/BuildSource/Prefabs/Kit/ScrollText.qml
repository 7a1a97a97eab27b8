import QtQuick

// A text of any length. Its `implicitHeight` is that of the whole text.
ScrollView {
    id: view
    property string text
    property alias font: paragraph.font
    property alias lineHeight: paragraph.lineHeight
    property alias dark: paragraph.dark
    property alias horizontalAlignment: paragraph.horizontalAlignment
    readonly property alias lineCount: paragraph.lineCount

    contentHeight: paragraph.implicitHeight
    onTextChanged: if (!followEnd) contentY = 0

    RichText { id: paragraph; width: view.innerWidth; markup: view.text }
}
