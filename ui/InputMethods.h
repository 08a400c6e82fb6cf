// Characters typed as more than one key or by an input method: a dead key
// with a letter, a Compose sequence, the text an input method commits.
//
// Qt's platform input context (its Compose handling, or an input method such
// as IBus) composes them only while the focus takes input methods: there it
// keeps the keys of the sequence to itself and hands the result over as one
// input method event with a commit, while a focus that takes none gets each
// key raw, "o" and then "e" for "œ". So the window and every control in it
// take input methods, and a composed character is one commit wherever the
// focus is; KeyPreview.h says which commits hand the move over.
#pragma once

#include <vector>

class QWidget;

namespace tikora {

// Lets the window and each of its controls take input methods.
void AcceptInputMethods(QWidget& window, const std::vector<QWidget*>& controls);

} // namespace tikora
