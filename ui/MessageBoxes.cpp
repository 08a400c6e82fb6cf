#include "MessageBoxes.h"

#include "ui/controls/Button.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

namespace tikora {
namespace {

// Narrower than the narrowest text a message box gives a word (half a small
// screen, less the icon and the margins).
constexpr int WidestWord = 320;

// Lets the line break anywhere in `word`: an invisible break opportunity
// after each character, none inside a surrogate pair or before a mark.
QString BreakableAnywhere(QStringView word) {
    constexpr QChar ZeroWidthSpace(0x200B);
    QString breakable;
    for (qsizetype i = 0; i < word.size(); ++i) {
        breakable += word[i];
        const bool last = i + 1 == word.size();
        if (!last && !word[i].isHighSurrogate() && !word[i + 1].isMark()) {
            breakable += ZeroWidthSpace;
        }
    }
    return breakable;
}

// Shown modal to the whole program, as a box the program waits on would be,
// but without an event loop of its own.
QMessageBox* Opened(QMessageBox* box) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    KeepButtonsStill(*box);
    box->show();
    return box;
}

} // namespace

QString WithLongWordsBreakable(const QString& text, const QFontMetrics& metrics) {
    QString result;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) {
            ++end;
        }
        const QStringView word = QStringView(text).mid(start, end - start);
        result += metrics.horizontalAdvance(word.toString()) > WidestWord ? BreakableAnywhere(word)
                                                                          : word.toString();
        for (; end < text.size() && text[end].isSpace(); ++end) {
            result += text[end];
        }
        start = end;
    }
    return result;
}

QMessageBox* OpenTimeOutBox(QWidget* parent, const QString& whoRanOut) {
    auto* box = new QMessageBox(QMessageBox::NoIcon,
                                QApplication::translate("MessageBoxes", TimeOutCaption),
                                QApplication::translate("MessageBoxes", TimeOutText),
                                QMessageBox::Ok | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Ok);
    // A screen reader reads an alert's labels whatever came before it, but
    // its description not always: whose time ran out stands in a label of
    // no size, which draws nothing.
    auto* who = new QLabel(whoRanOut, box);
    who->setObjectName(QStringLiteral("WhoRanOut"));
    who->setGeometry(0, 0, 0, 0);
    return Opened(box);
}

QString WithClosingPeriod(const QString& text) {
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

QMessageBox* OpenErrorBox(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationName(), QString(),
                                QMessageBox::Ok, parent);
    // Qt's box wraps its text at spaces alone, and cuts a word wider than
    // itself.
    box->setText(WithLongWordsBreakable(WithClosingPeriod(text), box->fontMetrics()));
    return Opened(box);
}

} // namespace tikora
