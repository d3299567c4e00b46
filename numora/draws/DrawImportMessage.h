#pragma once

#include "numora/draws/DrawImport.h"
#include "numora/texts/Wording.h"

#include <string>

namespace numora {

// The summary the window shows after an import: how many draws were read, how
// many were new and how many were stored already, then every refused file or
// archive member with its file and line and the reason.
class DrawImportMessage {
public:
    static std::string text(const DrawImport::Summary& summary, const Wording& wording = Wording());
};

} // namespace numora
