/*
 * Translates core texts through Qt's loaded translations and returns them as UTF-8 strings.
 */
#include "numora/texts/ui/QtWording.h"

#include <QCoreApplication>

namespace numora {

std::string QtWording::translate(const char* context, const char* german) const {
    return QCoreApplication::translate(context, german).toStdString();
}

} // namespace numora
