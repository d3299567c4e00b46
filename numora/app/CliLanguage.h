#pragma once

#include "common/RegistryStore.h"
#include "numora/texts/Wording.h"

#include <QTranslator>
#include <filesystem>

namespace numora {

// numora-cli's notices in the language chosen in Numora's window: the
// program's own translation of that language, from the program folder's
// "land" or, for an installed program, from the shipped one.
class CliLanguage : public Wording {
public:
    CliLanguage(const quellmar::RegistryStore& store, const std::filesystem::path& programmordner);
    ~CliLanguage() override;
    CliLanguage(const CliLanguage&) = delete;
    CliLanguage& operator=(const CliLanguage&) = delete;

    std::string translate(const char* context, const char* german) const override;

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace numora
