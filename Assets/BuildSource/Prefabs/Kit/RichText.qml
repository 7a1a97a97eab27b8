import QtQuick

// A paragraph: give it a width and it takes the height it needs.
Label {
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
