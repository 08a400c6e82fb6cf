// A horizontal bar gauge: a 1-pixel black frame around a white field, filled
// from the left in red over the value's whole-percent share of the inner
// width, with "N%" centred in the gauge's font.
//
// The text inverts the pixels under it: black over white, cyan over red. The
// value is kept within the range. The gauge repaints only when the whole
// percentage, and so its picture, changes; that is also when it tells
// assistive technology, which reads it as a progress bar of 0 to 100 %,
// unless told not to: a screen reader speaks each change of a progress bar,
// which a gauge that fills during a game should not make it do.
#pragma once

#include <QWidget>

namespace tikora {

class Gauge : public QWidget {
    Q_OBJECT

public:
    // Range 0 to 100, value 0.
    explicit Gauge(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    void SetValue(int value);
    int Value() const { return value_; }

    // Whole percent of the value within the range; 0 for an empty range.
    int Percent() const;

    // Whether a change of the percentage is announced (at first it is); the
    // value is read the same either way.
    void SetAnnouncesChanges(bool announces) { announcesChanges_ = announces; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Change(int minimum, int maximum, int value);
    void AnnouncePercent();

    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = 0;
    bool announcesChanges_ = true;
};

} // namespace tikora
