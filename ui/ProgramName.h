// The program's name as its messages on standard error begin with it.
#pragma once

#include <QString>
#include <QStringList>

namespace tikora {

// The name the program was started by, without its folder, from its
// arguments (its name first), or "tikora" when it was started by none.
QString ProgramName(const QStringList& arguments);

} // namespace tikora
