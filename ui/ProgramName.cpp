/*
 * Takes the file name from the first argument; an empty list gives the fallback.
 */
#include "ProgramName.h"

#include <QFileInfo>

namespace tikora {

QString ProgramName(const QStringList& arguments) {
    const QString name = QFileInfo(arguments.value(0)).fileName();
    return name.isEmpty() ? QStringLiteral("tikora") : name;
}

} // namespace tikora
