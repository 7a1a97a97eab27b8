/*
 * Shows a message in a window of its own, laid out by the QML text below. The constructor creates
 * the layout, puts it into the window and ties their sizes and the close button together.
 * RunUntilClosed opens the window and runs a local event loop until it is no longer visible; Open
 * only shows it and leaves the event loop to the caller.
 */
#include "platform/error_window.hpp"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <stdexcept>

namespace kalvor {
namespace {

// Held here rather than among the assets, which may be missing. The colours and the face are those of the game.
constexpr char kLayout[] = R"(
import QtQuick

Rectangle {
    id: root
    signal closeRequested()
    width: 1000; height: 420
    color: "#EFE6D0"

    Text {
        objectName: "message"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: button.top; margins: 40 }
        text: message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        color: "#23282D"
        font { family: "LXGW WenKai"; pixelSize: 28 }
    }
    Rectangle {
        id: button
        objectName: "close"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 220; height: 72; radius: 8
        color: area.pressed ? "#8E2E25" : "#B23A2E"
        border { color: "#BFB093"; width: 2 }
        Text {
            anchors.centerIn: parent
            text: "退出"
            color: "#FAF4E4"
            font { family: "LXGW WenKai"; pixelSize: 32 }
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: root.closeRequested() }
    }
}
)";

}  // namespace

bool HasDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

ErrorWindow::ErrorWindow(const std::string& message) {
  QQmlComponent component(&engine_);
  component.setData(kLayout, QUrl());
  // Set before create(), since the layout's text binds to `message` as it is created.
  engine_.rootContext()->setContextProperty("message", QString::fromStdString(message));
  layout_.reset(qobject_cast<QQuickItem*>(component.create()));
  if (!layout_) throw std::runtime_error(component.errorString().toStdString());
  layout_->setParentItem(window_.contentItem());
  window_.setTitle("Kalvor");
  // The window starts at the layout's 1000 by 420; from then on the layout follows the window.
  window_.resize(static_cast<int>(layout_->width()), static_cast<int>(layout_->height()));
  QObject::connect(&window_, &QWindow::widthChanged, layout_.get(), [this](int width) { layout_->setWidth(width); });
  QObject::connect(&window_, &QWindow::heightChanged, layout_.get(),
                   [this](int height) { layout_->setHeight(height); });
  // The signal is declared in QML, so C++ has no member pointer for it and the connection goes by
  // name.
  QObject::connect(layout_.get(), SIGNAL(closeRequested()), &window_, SLOT(close()));
}

// Defined here, where QQuickItem is a complete type, as unique_ptr needs to delete it.
ErrorWindow::~ErrorWindow() = default;

void ErrorWindow::Open() { window_.show(); }

void ErrorWindow::RunUntilClosed() {
  QEventLoop loop;
  // Showing the window also emits this signal, with true, which must not end the loop.
  QObject::connect(&window_, &QWindow::visibleChanged, &loop, [&](bool visible) {
    if (!visible) loop.quit();
  });
  Open();
  loop.exec();
}

}  // namespace kalvor
