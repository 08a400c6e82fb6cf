// A control that assistive technology finds inside a group box although it
// lies elsewhere in the window, placed over the group from outside (the
// clock's "After (moves)" field over its group): the group lists it among
// its children, the control names the group as its parent, and the widget
// that really holds it leaves it out of its own children.
#pragma once

#include <QAccessibleWidget>

namespace tikora {

// Makes `group` the accessible parent of `control`.
void AdoptAccessibly(QWidget* group, QWidget* control);

// The group that adopted `control`, or null.
QWidget* AccessibleGroupOf(const QWidget* control);

// The children a reader sees of `widget`: its own child widgets but those
// another group adopted, then those it adopted itself.
QList<QWidget*> AccessibleChildren(const QWidget* widget);

// An interface whose parent and children follow the adoptions above.
class AdoptingAccessible : public QAccessibleWidget {
public:
    explicit AdoptingAccessible(QWidget* widget, QAccessible::Role role = QAccessible::Client,
                                const QString& name = {});

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

} // namespace tikora
