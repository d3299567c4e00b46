/*
 * Applies a language to the windows that the windows callback lists, and catches windows shown
 * later through an application-wide event filter. Each apply first replaces the message table when
 * new messages came with the files, then replaces the texts and raises a generation counter. Every
 * window is stamped with the generation it was given. A window that shows with an older stamp, and
 * is not in the list, gets the current texts once. save walks the listed windows and writes the
 * base list and the caption and hint pairs.
 */
#include "numora/shell/ui/LanguageSwitcher.h"

#include "common/IoError.h"
#include "numora/shell/LanguageFiles.h"
#include "numora/shell/ui/LanguageWalk.h"
#include "numora/texts/MessageTable.h"
#include "numora/texts/ui/QtWording.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <exception>

namespace numora {

namespace {

constexpr const char* kGenerationProperty = "languageGeneration";

} // namespace

LanguageSwitcher::LanguageSwitcher(std::filesystem::path programmordner, MessageTable& messages,
                                   Windows windows, QObject* parent)
    : QObject(parent), programmordner_(std::move(programmordner)), messages_(messages),
      windows_(std::move(windows)) {
    // Filtering on the application sees the Show events of every object, not just the listed
    // windows.
    qApp->installEventFilter(this);
}

LanguageSwitcher::~LanguageSwitcher() = default;

bool LanguageSwitcher::apply(const std::filesystem::path& sprachdatei) {
    return apply(load(sprachdatei));
}

LanguageFiles::Loaded LanguageSwitcher::load(const std::filesystem::path& sprachdatei) const {
    return LanguageFiles::load(programmordner_, sprachdatei, QtWording());
}

bool LanguageSwitcher::apply(LanguageFiles::Loaded loaded) {
    // Nothing has changed yet at this point, so the message table stays as it was.
    if (!loaded.texts)
        return false;
    // Without a messages part, the current table is kept.
    if (loaded.messages)
        messages_.replace(std::move(*loaded.messages));
    texts_ = std::move(loaded.texts);
    // Raising the counter makes every window's stamp stale, so each window shown later is given
    // this language once.
    ++generation_;
    texts_->restart(0);
    for (QWidget* window : windows_())
        applyTo(window);
    return true;
}

void LanguageSwitcher::applyTo(QWidget* window) {
    // The stamp keeps the event filter from applying the texts again when this window is next
    // shown.
    window->setProperty(kGenerationProperty, generation_);
    // Each window searches from its own first entry, so a window missing
    // from the base list, or one more than it names, leaves the others right.
    texts_->restartAt(window->objectName().toStdString());
    LanguageWalk::apply(window, *texts_);
}

bool LanguageSwitcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && texts_) {
        auto* window = qobject_cast<QWidget*>(watched);
        // Only top-level, named windows whose stamp is stale are considered.
        if (window && window->isWindow() && !window->objectName().isEmpty() &&
            window->property(kGenerationProperty).toInt() != generation_) {
            // A window of the list was given its texts with the others.
            const std::vector<QWidget*> listed = windows_();
            // The window is skipped unless restartAt accepts its name.
            if (std::find(listed.begin(), listed.end(), window) == listed.end() &&
                texts_->restartAt(window->objectName().toStdString()))
                applyTo(window);
        }
    }
    // The event is never swallowed here.
    return QObject::eventFilter(watched, event);
}

void LanguageSwitcher::save(const std::filesystem::path& file) const {
    BaseList list;
    std::vector<std::string> pairs;
    for (QWidget* window : windows_())
        LanguageWalk::write(window, list, pairs);
    // An IoError from the base list is held until the pairs are written. Any other exception from
    // writeBaseList leaves at once.
    std::exception_ptr baseListFailure;
    try {
        LanguageFiles::writeBaseList(file, list);
    } catch (const quellmar::IoError&) {
        baseListFailure = std::current_exception();
    }
    LanguageFiles::writePairs(file.string() + LanguageFiles::kPairsSuffix, pairs);
    if (baseListFailure)
        std::rethrow_exception(baseListFailure);
}

} // namespace numora
