/*
 * Keeps each adoption as two dynamic properties, a list on the group and a back pointer on the
 * control, and builds the accessible tree from them. AccessibleChildren computes the child list
 * afresh on each call, and childCount, child and indexOfChild all use it, so their indexes agree
 * as long as the widgets stay the same.
 */
#include "ui/controls/AdoptedAccessible.h"

#include <QFocusFrame>
#include <QMenu>
#include <QPointer>
#include <QVariant>

namespace tikora {
namespace {

constexpr const char* GroupProperty = "tikoraAccessibleGroup";
constexpr const char* AdoptedProperty = "tikoraAccessiblyAdopted";

using Adopted = QList<QPointer<QWidget>>;

// A widget that adopted nothing lacks the property, and the invalid QVariant converts to an empty
// list.
Adopted AdoptedBy(const QWidget* group) {
    return group->property(AdoptedProperty).value<Adopted>();
}

// What Qt itself leaves out of a widget's accessible children.
bool QtListsAsChild(const QWidget* widget) {
    return !widget->isWindow() && qobject_cast<const QFocusFrame*>(widget) == nullptr &&
           qobject_cast<const QMenu*>(widget) == nullptr &&
           widget->objectName() != QLatin1String("qt_rubberband") &&
           widget->objectName() != QLatin1String("qt_spinbox_lineedit");
}

} // namespace

void AdoptAccessibly(QWidget* group, QWidget* control) {
    Adopted adopted = AdoptedBy(group);
    adopted.append(control);
    // The property gave out a copy, so the extended list has to be stored again.
    group->setProperty(AdoptedProperty, QVariant::fromValue(adopted));
    control->setProperty(GroupProperty, QVariant::fromValue(QPointer<QWidget>(group)));
}

QWidget* AccessibleGroupOf(const QWidget* control) {
    // Null as well once the group has been deleted, since the property holds a QPointer.
    return control->property(GroupProperty).value<QPointer<QWidget>>();
}

QList<QWidget*> AccessibleChildren(const QWidget* widget) {
    QList<QWidget*> children;
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // An adopted control is skipped under its real parent, or it would appear in two places.
        if (child != nullptr && QtListsAsChild(child) && AccessibleGroupOf(child) == nullptr)
            children.append(child);
    }
    for (const QPointer<QWidget>& adopted : AdoptedBy(widget)) {
        // Entries of deleted controls have turned null and stay in the list, so they are passed
        // over here.
        if (adopted != nullptr)
            children.append(adopted);
    }
    return children;
}

AdoptingAccessible::AdoptingAccessible(QWidget* widget, QAccessible::Role role, const QString& name)
    : QAccessibleWidget(widget, role, name) {}

QAccessibleInterface* AdoptingAccessible::parent() const {
    if (QWidget* group = AccessibleGroupOf(widget()))
        return QAccessible::queryAccessibleInterface(group);
    return QAccessibleWidget::parent();
}

int AdoptingAccessible::childCount() const {
    return static_cast<int>(AccessibleChildren(widget()).size());
}

QAccessibleInterface* AdoptingAccessible::child(int index) const {
    const QList<QWidget*> children = AccessibleChildren(widget());
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int AdoptingAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    // The list holds no null, so an object that is not a widget gives -1, as does a widget not
    // listed.
    return static_cast<int>(
        AccessibleChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace tikora
