/*
 * Registering a child stores an entry for it, and Place turns that entry and a parent size into a
 * rectangle without changing the entry. Repeated resizes therefore start from the same stored
 * figures, and no error builds up. A resize of the parent reaches eventFilter, which has Apply
 * place the entries in the order they were added.
 */
#include "AnchorLayout.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace tikora {
namespace {

QRect NonNegative(QRect rect) {
    return {rect.x(), rect.y(), std::max(rect.width(), 0), std::max(rect.height(), 0)};
}

// One axis: where a child starts and how long it is, given its anchors.
std::pair<int, int> PlaceAxis(bool nearAnchored, bool farAnchored, int start, int length,
                              int parentThen, int parentNow) {
    // A child at 10, 50 long in a parent of 100, has a far gap of 40. If the parent grows to 130,
    // both anchors give length 80 and the far one alone gives start 40.
    const int farGap = parentThen - (start + length);
    if (nearAnchored && farAnchored) {
        return {start, parentNow - farGap - start};
    }
    if (farAnchored) {
        return {parentNow - farGap - length, length};
    }
    return {start, length};
}

} // namespace

AnchorLayout::AnchorLayout(QWidget* parent)
    : QObject(parent)
    , parent_(parent) {
    parent->installEventFilter(this);
}

void AnchorLayout::Anchor(QWidget* child, Edges edges) {
    Add({child, Alignment::None, edges, child->geometry(), parent_->size(), 0});
}

void AnchorLayout::AlignTop(QWidget* child, int height, int inset) {
    Add({child, Alignment::Top, {}, QRect(0, 0, 0, height), {}, inset});
}

void AnchorLayout::AlignBottom(QWidget* child, int height, int inset) {
    Add({child, Alignment::Bottom, {}, QRect(0, 0, 0, height), {}, inset});
}

void AnchorLayout::Fill(QWidget* child) {
    Add({child, Alignment::Client, {}, {}, {}, 0});
}

void AnchorLayout::SetGeometry(QWidget* child, QRect rect) {
    if (Entry* entry = Find(child); entry != nullptr) {
        // Stored before clamping, so a width of -20 becomes 30, not 50, when a stretched child's
        // parent grows by 50.
        entry->design = rect;
        entry->parentThen = parent_->size();
    }
    child->setGeometry(NonNegative(rect));
}

QRect AnchorLayout::Geometry(QWidget* child) {
    const Entry* entry = Find(child);
    return entry != nullptr ? Place(*entry, parent_->size()) : child->geometry();
}

void AnchorLayout::Apply() {
    const QSize size = parent_->size();
    // Entries hold plain pointers and are not removed, so a child must outlive any further layout.
    for (const Entry& entry : entries_) {
        entry.child->setGeometry(NonNegative(Place(entry, size)));
    }
    emit Applied();
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent_ && event->type() == QEvent::Resize) {
        Apply();
    }
    // The parent still handles the event itself, and finds its children already placed.
    return false;
}

AnchorLayout::Entry* AnchorLayout::Find(QWidget* child) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [child](const Entry& entry) { return entry.child == child; });
    return it == entries_.end() ? nullptr : &*it;
}

void AnchorLayout::Add(Entry entry) {
    // Anchoring or aligning a child again replaces its entry, so two rules cannot compete for it.
    if (Entry* existing = Find(entry.child); existing != nullptr) {
        *existing = entry;
    } else {
        entries_.push_back(entry);
    }
    entry.child->setGeometry(NonNegative(Place(entry, parent_->size())));
}

QRect AnchorLayout::Place(const Entry& entry, QSize parent) const {
    const int inset = entry.inset;
    const int innerWidth = parent.width() - 2 * inset;
    switch (entry.alignment) {
    case Alignment::Top:
        return {inset, inset, innerWidth, entry.design.height()};
    case Alignment::Bottom:
        // With a parent of 200 by 100, inset 2 and height 20, this gives x 2, y 78 and width 196.
        return {inset, parent.height() - inset - entry.design.height(), innerWidth,
                entry.design.height()};
    case Alignment::Client:
        return {0, 0, parent.width(), parent.height()};
    case Alignment::None:
        break;
    }
    const QRect& d = entry.design;
    const auto [x, width] =
        PlaceAxis(entry.edges.testFlag(Edge::Left), entry.edges.testFlag(Edge::Right), d.x(),
                  d.width(), entry.parentThen.width(), parent.width());
    const auto [y, height] =
        PlaceAxis(entry.edges.testFlag(Edge::Top), entry.edges.testFlag(Edge::Bottom), d.y(),
                  d.height(), entry.parentThen.height(), parent.height());
    return {x, y, width, height};
}

} // namespace tikora
