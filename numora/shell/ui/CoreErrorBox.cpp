/*
 * Runs a core operation and turns its input/output, conversion and format errors into a critical
 * message box showing the error's text. Any other exception is not caught here and leaves run
 * unchanged.
 */
#include "numora/shell/ui/CoreErrorBox.h"

#include "common/ConversionError.h"
#include "common/FormatError.h"
#include "common/IoError.h"

#include <QMessageBox>

namespace numora {

namespace {

void showCritical(QWidget* parent, const char* what) {
    QMessageBox::critical(parent, "Quellmars Loto France", QString::fromUtf8(what));
}

} // namespace

bool CoreErrorBox::run(QWidget* parent, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const quellmar::IoError& error) {
        showCritical(parent, error.what());
    } catch (const quellmar::ConversionError& error) {
        showCritical(parent, error.what());
    } catch (const quellmar::FormatError& error) {
        showCritical(parent, error.what());
    }
    // Reached only after one of the three caught errors.
    return false;
}

} // namespace numora
