// Counts the paint events a widget receives, to tell a repaint from none.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tikora {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

    // Delivers pending updates, then gives the paints since the last call.
    int PaintsSinceLast() {
        QCoreApplication::processEvents();
        const int n = paints_;
        paints_ = 0;
        return n;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return false;
    }

private:
    int paints_ = 0;
};

} // namespace tikora
