/*
 * Writes message boxes and message windows to the given stream, refuses input boxes by throwing,
 * and reports the browser size from the view it was given.
 */
#include "klickrun/app/HeadlessHost.h"

#include <QWidget>
#include <ostream>
#include <stdexcept>

namespace klickrun {

HeadlessHost::HeadlessHost(std::ostream& out, QWidget& view) : out_(out), view_(view) {}

void HeadlessHost::messageBox(const std::string& text) {
    // std::endl flushes, so each message reaches the stream before the run goes on.
    out_ << text << std::endl;
}

std::optional<std::string> HeadlessHost::inputBox(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string&) {
    // Throws std::runtime_error even when a default text was offered.
    throw std::runtime_error("Die Zeile fragt nach einer Eingabe (" + caption + ": " + prompt +
                             "), ohne Fenster antwortet niemand");
}

void HeadlessHost::messageWindow(const std::string& text) {
    out_ << text << std::endl;
}

int HeadlessHost::browserWidth() const {
    return view_.width();
}

int HeadlessHost::browserHeight() const {
    return view_.height();
}

} // namespace klickrun
