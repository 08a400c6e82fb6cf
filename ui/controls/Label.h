// A label: one line of plain text in its font at the top of its box, drawn
// over its parent's background.
//
// Alignment is QLabel's (the default here is left and top; centred read-outs
// use Qt::AlignHCenter | Qt::AlignTop). The text is never wrapped or scaled:
// what does not fit is cut at the box's edges, on both sides when centred.
// setText() with the text already shown does not repaint. A read-out whose
// text changes every second can keep its characters' pictures
// (SetKeepGlyphs), so that a change repaints without rendering the glyphs.
#pragma once

#include <QLabel>

namespace tikora {

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void SetKeepGlyphs(bool keep) { keepGlyphs_ = keep; }
    bool KeepsGlyphs() const { return keepGlyphs_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool keepGlyphs_ = false;
};

} // namespace tikora
