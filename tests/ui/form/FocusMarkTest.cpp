// The focus mark of every control stands out from the button face around
// it: a line of at least 3 : 1 contrast along each of the control's four
// sides, as a mark must have to be seen.
#include "FormFixture.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace tikora::testing {
namespace {

// Relative luminance of an sRGB colour, as contrast ratios are reckoned.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels the focus adds, where they stand out from the button face:
// true at x, y of the control's box.
using Mark = std::vector<std::vector<bool>>;

// The longest line of mark along each side: within the half of the box next
// to that side, the most mark pixels in one row (top, bottom) or one column
// (left, right), as a share of that side's length.
struct SideCover {
    double top = 0, bottom = 0, left = 0, right = 0;
};

SideCover CoverOf(const Mark& mark) {
    const int height = int(mark.size()), width = int(mark.front().size());
    SideCover cover;
    for (int y = 0; y < height; ++y) {
        const double share = double(std::count(mark[y].begin(), mark[y].end(), true)) / width;
        (y < height / 2 ? cover.top : cover.bottom) =
            std::max(y < height / 2 ? cover.top : cover.bottom, share);
    }
    for (int x = 0; x < width; ++x) {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            count += mark[y][x];
        }
        const double share = double(count) / height;
        (x < width / 2 ? cover.left : cover.right) =
            std::max(x < width / 2 ? cover.left : cover.right, share);
    }
    return cover;
}

void PrintTo(const SideCover& c, std::ostream* os) {
    *os << "top " << c.top << ", bottom " << c.bottom << ", left " << c.left << ", right "
        << c.right;
}

class FocusMark : public FormTest {
protected:
    // The mark shows once the keyboard has moved the focus in the window.
    void SetUp() override {
        FormTest::SetUp();
        Type(Qt::Key_Tab);
    }
    QImage Picture(QWidget* control) {
        QCoreApplication::processEvents();
        return form->grab(QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    Mark MarkOf(QWidget* control) {
        form->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = Picture(control);
        control->setFocus(Qt::TabFocusReason);
        const QImage focused = Picture(control);
        const QRgb face = form->palette().color(QPalette::Button).rgb();
        Mark mark(focused.height(), std::vector<bool>(focused.width()));
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const QRgb pixel = focused.pixel(x, y);
                mark[y][x] = pixel != unfocused.pixel(x, y) && Contrast(pixel, face) >= 3.0;
            }
        }
        return mark;
    }
    // Half of each side at least: a mark that goes round the control.
    void ExpectMarkedAllRound(const std::vector<const char*>& controls) {
        for (const char* name : controls) {
            SCOPED_TRACE(name);
            const SideCover cover = CoverOf(MarkOf(Find<QWidget>(name)));
            EXPECT_TRUE(cover.top >= 0.5 && cover.bottom >= 0.5 && cover.left >= 0.5 &&
                        cover.right >= 0.5)
                << ::testing::PrintToString(cover);
        }
    }
};

TEST_F(FocusMark, EveryControlIsMarkedAllRound) {
    Find<QCheckBox>("CheckBox40Moves")->setChecked(true);
    ExpectMarkedAllRound({"ButtonStart", "SpinEdit1", "SpinEdit3", "SpinEdit40Moves",
                          "CheckBox40Moves", "SpinEditMoves"});
    Start();
    ExpectMarkedAllRound({"ButtonPlay", "ButtonStop", "Button4"});
    Click(Find<Button>("Button4"));
    ExpectMarkedAllRound({"Button5"});
}

} // namespace
} // namespace tikora::testing
