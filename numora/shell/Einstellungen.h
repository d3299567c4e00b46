#pragma once

#include "common/RegistryStore.h"
#include "numora/shell/FensterEinstellungen.h"
#include "numora/shell/NumoraSession.h"

namespace numora {

// Numora's key in the current user's store.
inline constexpr const char* kEinstellungenSchluessel = "\\SOFTWARE\\Quellmar\\Numora";

// The value that keeps the draw server's address.
inline constexpr const char* kZiehungsServerWert = "ZiehungsServer";
inline constexpr const char* kReihenpreisWert = "Reihenpreis";
// The slip's option "2nd tirage", named after its check box.
inline constexpr const char* kZweiteZiehungWert = "ZweiteZiehungBox";
inline constexpr const char* kZiehungsquelleWert = "Ziehungsquelle";
// "ZiehungsArchiv1" (the current era) .. "ZiehungsArchiv4".
inline constexpr const char* kZiehungsArchivWert = "ZiehungsArchiv";

// The stored draw server address; the default when it is absent, cannot be
// read or is not usable. Never throws.
std::string ZiehungsServerLesen(const quellmar::RegistryStore& store);
// The stored draw source. Without one, a draw server address of the user's
// own (not the former default) keeps the server; everyone else gets the
// operator's archives. Never throws.
FensterEinstellungen::Ziehungsquelle ZiehungsquelleLesen(const quellmar::RegistryStore& store);
// The stored archive addresses; each one absent, unreadable or unusable is
// its default. Never throws.
DrawArchiveAddresses::Addresses ZiehungsArchiveLesen(const quellmar::RegistryStore& store);

// Restores the settings while the main window is created: the check boxes,
// counters and the slip into `session`, the start date into
// session.Startdatum, the window's values into `fenster`, which holds the
// designed state when called. Whatever is absent or cannot be read keeps its
// designed state; nothing is reported and nothing is thrown. `heute` is
// today's day count: a stored start date within the last week is dropped.
// Set session.AutoPruefung only afterwards, so that restored cells run no check.
void EinstellungenLaden(quellmar::RegistryStore& store, NumoraSession& session,
                        FensterEinstellungen& fenster, int heute);
void EinstellungenLaden(quellmar::RegistryStore& store, NumoraSession& session,
                        FensterEinstellungen& fenster);

// Writes every setting and the slip when the main window closes. `fenster`
// must hold the window's state and, in the normal state, its current size.
// Failures are swallowed: values written before one stay written.
void EinstellungenSpeichern(quellmar::RegistryStore& store, const NumoraSession& session,
                            const FensterEinstellungen& fenster);

} // namespace numora
