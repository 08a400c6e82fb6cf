// Keeps a parent's children where their anchors and alignments put them.
//
// A child anchored to an edge keeps its distance to that edge when the parent
// changes size; anchored to both opposite edges it stretches, anchored to
// neither of them it keeps its size and moves with the far edge. An aligned
// child fills the parent's width (or its whole area) at the top or bottom,
// inset by the parent's bevel. The distances are those at the moment a child
// is anchored or placed through SetGeometry, so a handler that moves a child
// by hand moves its anchors too. Nothing is scaled.
//
// Installed as an event filter on the parent; after each resize it has
// applied it emits Applied, for handlers that must see the anchors in place.
#pragma once

#include <QFlags>
#include <QObject>
#include <QRect>
#include <vector>

class QWidget;

namespace tikora {

enum class Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Edges, Edge)
Q_DECLARE_OPERATORS_FOR_FLAGS(Edges)

class AnchorLayout : public QObject {
    Q_OBJECT

public:
    explicit AnchorLayout(QWidget* parent);

    void Anchor(QWidget* child, Edges edges);
    void AlignTop(QWidget* child, int height, int inset);
    void AlignBottom(QWidget* child, int height, int inset);
    void Fill(QWidget* child);

    // Places an anchored child and takes its new distances to the edges.
    // A negative width or height is shown as zero.
    void SetGeometry(QWidget* child, QRect rect);

    // Where the layout puts a child, before negative sizes are shown as zero.
    QRect Geometry(QWidget* child);

    // Lays every child out for the parent's current size.
    void Apply();

signals:
    void Applied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Alignment { None, Top, Bottom, Client };
    struct Entry {
        QWidget* child;
        Alignment alignment;
        Edges edges;
        QRect design;     // geometry when the distances were taken
        QSize parentThen; // the parent's size at that moment
        int inset;
    };

    Entry* Find(QWidget* child);
    void Add(Entry entry);
    QRect Place(const Entry& entry, QSize parent) const;

    QWidget* parent_;
    std::vector<Entry> entries_;
};

} // namespace tikora
