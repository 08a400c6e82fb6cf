#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace tikora {

void ShowTimeOutBox(QWidget* parent, const QString& whoRanOut) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(TimeOutCaption),
                    QString::fromLatin1(TimeOutText), QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setAccessibleDescription(whoRanOut);
    box.exec();
}

QString WithClosingPeriod(const QString& text) {
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), WithClosingPeriod(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace tikora
