import QtQuick
import Kalvor.Native

// One line, which shrinks to fit its width. Write fixed words into `text`; what the game supplies goes through
// `markup`, where colour and size tags are understood.
Text {
    property var markup
    property bool dark: false  // stands on a dark ground

    color: dark ? Theme.card : Theme.ink
    font.family: Theme.font
    font.pixelSize: Theme.bodyText
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallText
    elide: Text.ElideRight
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter

    function render() {
        if (markup === undefined)
            return
        const tagged = markup.includes("<")
        textFormat = tagged ? Text.RichText : Text.PlainText
        text = tagged ? Stage.richText(markup, dark) : markup
    }
    onMarkupChanged: render()
    onDarkChanged: render()
}
