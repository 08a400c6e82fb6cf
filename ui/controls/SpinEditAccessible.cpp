/*
 * Answers each accessibility query by asking the live field or its line edit, and keeps no copy of
 * its own. Numbers go through the field, which clamps them; text, cursor and selection go through
 * the line edit, with offsets counted in QString's 16-bit units. Changes to the value and the text
 * must first pass Editable(), while moving the cursor or the selection needs no such check because
 * it alters no content. The editing calls all end in replaceText(), which sets a selection and
 * types over it.
 */
#include "ui/controls/SpinEditAccessible.h"

#include "ui/controls/SpinEdit.h"

#include <QLineEdit>

namespace tikora {

SpinEditAccessible::SpinEditAccessible(SpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

SpinEdit* SpinEditAccessible::field() const {
    // The cast is unchecked; it holds because the constructor takes nothing but a SpinEdit.
    return static_cast<SpinEdit*>(object());
}

QLineEdit* SpinEditAccessible::editor() const {
    return field()->Editor();
}

bool SpinEditAccessible::Editable() const {
    return field()->isEnabled() && !editor()->isReadOnly();
}

// The result is a void*, so the caller gets no pointer adjustment. Each interface is a separate
// base at its own address, and the cast to exactly that base must happen here; returning plain
// `this` would give the caller the wrong object.
void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

// The value is the text as typed.
QString SpinEditAccessible::text(QAccessible::Text kind) const {
    // Only the Value text is answered here, and it can differ from currentValue(): with "250"
    // typed in a range of 0 to 100, this gives "250" and currentValue() gives 100.
    if (kind == QAccessible::Value) {
        return editor()->text();
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State SpinEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = Editable();
    // Set for a disabled field too, since its text can still be selected through setSelection().
    state.selectableText = true;
    return state;
}

// The caption, the field's buddy, gives the field its name. Were the field
// also labelled by it, as Qt labels a buddy that stands beside it, Orca's
// Where Am I would read the caption twice, once as the label and once as the
// name.
QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
SpinEditAccessible::relations(QAccessible::Relation match) const {
    // With the Label bit masked out, a query for that relation alone matches nothing, and other
    // relations pass through.
    return QAccessibleWidget::relations(match & ~QAccessible::Relation(QAccessible::Label));
}

// --- Value ------------------------------------------------------------------

QVariant SpinEditAccessible::currentValue() const {
    return field()->Value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
    if (Editable()) {
        // A value that does not convert becomes 0 in toInt(), and SetValue() then clamps it like
        // any other number.
        field()->SetValue(value.toInt());
    }
}

QVariant SpinEditAccessible::maximumValue() const {
    return field()->Maximum();
}

QVariant SpinEditAccessible::minimumValue() const {
    return field()->Minimum();
}

QVariant SpinEditAccessible::minimumStepSize() const {
    return field()->Step();
}

// --- Text -------------------------------------------------------------------

void SpinEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so 0 is the only valid index; any other index, or no
    // selection, leaves both offsets at 0.
    if (selectionIndex == 0 && editor()->hasSelectedText()) {
        *startOffset = editor()->selectionStart();
        *endOffset = editor()->selectionEnd();
    }
}

int SpinEditAccessible::selectionCount() const {
    return editor()->hasSelectedText() ? 1 : 0;
}

void SpinEditAccessible::addSelection(int startOffset, int endOffset) {
    // With room for one selection only, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void SpinEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        editor()->deselect();
    }
}

void SpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The interface gives an end offset, the line edit wants a length: offsets 1 and 3 select
        // two characters from position 1.
        editor()->setSelection(startOffset, endOffset - startOffset);
    }
}

int SpinEditAccessible::cursorPosition() const {
    return editor()->cursorPosition();
}

void SpinEditAccessible::setCursorPosition(int position) {
    editor()->setCursorPosition(position);
}

QString SpinEditAccessible::text(int startOffset, int endOffset) const {
    return editor()->text().mid(startOffset, endOffset - startOffset);
}

int SpinEditAccessible::characterCount() const {
    return int(editor()->text().size());
}

// The text stands left-aligned in the edit's contents, as the field draws it.
QRect SpinEditAccessible::characterRect(int offset) const {
    const QString text = editor()->text();
    // The position after the last character is a valid cursor place but has no character, so it
    // gets an empty rectangle.
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QFontMetrics metrics = editor()->fontMetrics();
    const QRect contents = editor()->contentsRect();
    // The width of the text before the character gives its left edge: for offset 2 in "125", the
    // width of "12".
    const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
    // Centres the line vertically: contents 20 high and a font 14 high put it 3 below the
    // contents' top.
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(left, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // Up to here the rectangle is in the edit's coordinates; the interface expects screen
    // coordinates.
    return local.translated(editor()->mapToGlobal(QPoint(0, 0)));
}

int SpinEditAccessible::offsetAtPoint(const QPoint& point) const {
    return editor()->cursorPositionAt(editor()->mapFromGlobal(point));
}

void SpinEditAccessible::scrollToSubstring(int, int) {}

QString SpinEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are reported, so the whole text counts as one uniform run.
    return {};
}

// --- Editing ----------------------------------------------------------------

void SpinEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void SpinEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Through the selection, so that the edit's own undo covers it.
void SpinEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (!Editable()) {
        return;
    }
    // insert() overwrites the selection, so this one pair serves all three edits. On "120",
    // replacing 1 to 2 with "5" gives "150", deleting 1 to 2 gives "10", and inserting "5" at 1
    // selects nothing, only moves the cursor, and gives "1520".
    editor()->setSelection(startOffset, endOffset - startOffset);
    editor()->insert(text);
}

} // namespace tikora
