#include "MessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace tikora {

void ShowTimeOutBox(QWidget* parent, const QString& whoRanOut) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(TimeOutCaption),
                    QString::fromLatin1(TimeOutText), QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Ok);
    // A screen reader reads an alert's labels whatever came before it, but
    // its description not always: whose time ran out stands in a label of
    // no size, which draws nothing.
    auto* who = new QLabel(whoRanOut, &box);
    who->setObjectName(QStringLiteral("WhoRanOut"));
    who->setGeometry(0, 0, 0, 0);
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
