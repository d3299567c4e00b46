#pragma once

#include "numora/slip/TTippSchein.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace quellmar {
class RegistryStore;
class SecretStore;
} // namespace quellmar

namespace numora {

class TQKSForm;

// "Tipp abgeben": the slip is archived as a tip file, the chosen click-script
// template is filled with it and Klickrun is started with the filled script
// and the dialog's four values. Numora neither waits for Klickrun nor learns
// how the submission went.
//
// The parts that reach outside the program (starting Klickrun, the install
// question, opening the installer's page, the secret store, today's date)
// are members, so a test can put its own in.
class OnlineSubmission {
public:
    static constexpr const char* kInstallQuestion = "Quellmars Klickwerk installieren?";
    static constexpr const char* kInstallCaption = "Klickwerk jetzt installieren?";
    // The name under which the portal password is kept in the secret store.
    static constexpr const char* kSecretName = "NumoraText2";

    using Start =
        std::function<bool(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments, const std::string& text2)>;

    // `parent` owns the dialog, which is made once here.
    OnlineSubmission(std::filesystem::path programmordner, QWidget* parent);
    ~OnlineSubmission();

    TQKSForm& QKSForm() { return *form_; }

    // Where Klickrun is looked for when the registry names no folder.
    std::filesystem::path numoraFolder;
    std::unique_ptr<quellmar::SecretStore> secrets;
    Start start;
    std::function<bool()> askInstall;
    std::function<void(const std::string& address)> openAddress;
    // The page the install question leads to.
    std::string installerAddress;
    std::function<int()> today;

    // Writes the tip file of the draw after `enddatum`, then KlickrunScript.
    // Throws IoError when a file cannot be written or read, or Klickrun
    // cannot be started.
    void OnlineTippClick(quellmar::RegistryStore& registry, const TTippSchein& slip, int enddatum);
    // From finding Klickrun to starting it; nothing happens when the dialog
    // is cancelled.
    void KlickrunScript(quellmar::RegistryStore& registry, const TTippSchein& slip);

private:
    std::filesystem::path programmordner_;
    TQKSForm* form_;
};

} // namespace numora
