#include "ui/TForm1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tikora"));
    tikora::TForm1 form;
    form.show();
    return QApplication::exec();
}
