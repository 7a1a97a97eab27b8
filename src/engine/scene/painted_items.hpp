#pragma once

#include <QColor>
#include <QQuickItem>
#include <functional>

class QPainter;

namespace kalvor {

// An item painted by C++ into a texture as sharp as the screen. It is painted again only when it changes size or
// `update()` is called, so moving or fading it is cheap. In a layout: `Painted { objectName: … }`.
// Qt's own painted item would do, but that its software renderer keeps every picture twice.
class Painted : public QQuickItem {
  Q_OBJECT
  // For one that covers its whole area: nothing beneath it is drawn, and it need not be blended.
  Q_PROPERTY(bool opaque MEMBER opaque_ NOTIFY opaqueChanged)

 public:
  using Painter = std::function<void(QPainter&, QSizeF)>;

  explicit Painted(QQuickItem* parent = nullptr);
  void SetPainter(Painter painter);

 Q_SIGNALS:
  void opaqueChanged();

 protected:
  virtual void Paint(QPainter& painter);
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  Painter painter_;
  bool opaque_ = false;
};

// A plaque with cut corners, an outline and a fine line inside it.
class Plate : public Painted {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
  Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY changed)
  Q_PROPERTY(QColor inlayColor MEMBER inlayColor_ NOTIFY changed)
  Q_PROPERTY(double cut MEMBER cut_ NOTIFY changed)

 public:
  explicit Plate(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void changed();

 private:
  void Paint(QPainter& painter) override;

  QColor color_ = Qt::transparent;
  QColor lineColor_ = Qt::transparent;
  QColor inlayColor_ = Qt::transparent;
  double cut_ = 14;
};

// The picture at an asset address; blank while the address is empty.
class Picture : public Painted {
  Q_OBJECT
  Q_PROPERTY(QString address MEMBER address_ NOTIFY changed)
  Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY changed)
  Q_PROPERTY(bool mirror MEMBER mirror_ NOTIFY changed)

 public:
  enum FillMode { Stretch = Qt::IgnoreAspectRatio, Fit = Qt::KeepAspectRatio, Crop = Qt::KeepAspectRatioByExpanding };
  Q_ENUM(FillMode)

  explicit Picture(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void changed();

 private:
  void Paint(QPainter& painter) override;

  QString address_;
  FillMode fillMode_ = Fit;
  bool mirror_ = false;
};

}  // namespace kalvor
