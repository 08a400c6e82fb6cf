// The window's client area, which assistive technology reads otherwise than
// a plain widget: it leaves the field it holds over a group to that group.
#pragma once

#include <QWidget>

namespace tikora {

class ClientArea : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace tikora
