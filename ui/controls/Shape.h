// A filled rectangle with a 1-pixel black outline over its whole box.
//
// Only the fill colour is settable; visibility is QWidget's. Setting the
// colour it already has does not repaint.
#pragma once

#include <QColor>
#include <QWidget>

namespace tikora {

class Shape : public QWidget {
    Q_OBJECT

public:
    // Filled white.
    explicit Shape(QWidget* parent = nullptr);

    void SetBrushColor(const QColor& color);
    QColor BrushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
};

} // namespace tikora
