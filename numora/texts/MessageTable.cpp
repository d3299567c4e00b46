/*
 * Keeps the program's texts as a numbered list that starts as the built-in German lines. A
 * language table can replace them, topped up with the German lines it lacks, and Meldung() reads
 * one line by number, empty when out of range. designed() shares one German table for callers
 * without their own.
 */
#include "numora/texts/MessageTable.h"

#include <algorithm>

namespace numora {

// Copies the German list, so each table can be replaced without touching the shared lines.
MessageTable::MessageTable() : lines_(germanLines()) {}

// Line numbers count from 0, so Meldung(0) is the first German line.
const std::string& MessageTable::Meldung(int n) const {
    // A function-local static, so the returned reference stays valid for any out-of-range number,
    // negative or past the end.
    static const std::string empty;
    if (n < 0 || static_cast<std::size_t>(n) >= lines_.size())
        return empty;
    return lines_[static_cast<std::size_t>(n)];
}

void MessageTable::replace(std::vector<std::string> lines) {
    const std::vector<std::string>& german = germanLines();
    // A table as long as the German one or longer is taken as it stands, extra lines included.
    if (lines.size() < german.size()) {
        // A short table is first padded with empty lines up to kFirstLines, so every line numbered
        // below 62 is its own or empty, never German.
        lines.resize(std::max(lines.size(), kFirstLines));
        lines.insert(lines.end(), german.begin() + static_cast<std::ptrdiff_t>(lines.size()),
                     german.end());
    }
    // Moved in, so the caller's vector is taken over without a copy.
    lines_ = std::move(lines);
}

const MessageTable& MessageTable::designed() {
    // Built on first call; it cannot be replaced, since replace() is not callable through the
    // const reference.
    static const MessageTable table;
    return table;
}

// The list is a function-local static, built once on first call and shared by every table's
// constructor and by replace().
const std::vector<std::string>& MessageTable::germanLines() {
    // Lines 13, 14, 15, 27 and 44 are read by nothing; they hold their places
    // so that every other line keeps its number.
    static const std::vector<std::string> lines = {
        "Soll die Analyse der Datenbank jetzt ab dem ",
        " durchgeführt werden??",
        "aktuellen Tipps werden dabei gelöscht?",
        "Bei wievielen Zahlen Übereinstellung stoppen?",
        "Ziehungsergebnis vergleichen",
        "Ein Treffer am  ",
        " gefunden. Weiter?",
        "Ziehung gefunden",
        "Treffer von Ziehungen in der Datenbank",
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",
        "Welche Powerballzahl wurde am längsten nicht gezogen?",
        "Zahlen für Tipp ",
        "Zahlen für Berechnung wählen",
        "",
        "",
        "",
        "Fehler bei Eingabe der ZufallsZahl",
        "Soll die Analyse der Einstellungen jetzt ab dem ",
        " durchgeführt werden??",
        "aktuellen Tipps werden dabei gelöscht?",
        "Ihre Glückszahl (1-99999999)?",
        "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!",
        "Glückszahl ",
        " gesetzt",
        "Aktuelle Einstellung brachten",
        "Zahlenverteilung des Tippes",
        "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?",
        "",
        "Quellmars Lotto-Tipp für ",
        "Tipp",
        "Powerball",
        "Anzahl ohne",
        "Ziehungen",
        "mit je",
        "Reihen",
        "Berechnung der Paarbildung",
        "Berechnung der Dreiergruppenbildung",
        "Berechnung der Vierergruppenbildung",
        "Berechnung der Zahlenverteilung",
        "Berechnung der aussehenden Zahlen",
        "Berechnung der Nachbarzahlen der letzten Ziehung",
        "Beginn der Tippberechnung",
        "Stoppen",
        "Quersumme",
        "",
        "Keine Gewähr für die Richtigkeit der Zahlen!",
        "Zahlenverteilung",
        "Wie oft wurden die einzelnen Sternenzahlen gezogen?",
        "Bei wievielen Zahlen Übereinstellung stoppen?",
        "Tipp-Test",
        "Ein Treffer gefunden am:",
        "Weiter?",
        "Ziehung gefunden",
        "Ziehungen",
        "Paare gefunden",
        "Dreier gefunden",
        "Quersummenverteilung",
        "Vierer gefunden",
        "Ändern Sie die Parameter um 12 Tipps zuberechnen",
        "Tipps wurden neu berechnet",
        "Zufall",
        "Stop",
        // The load from the operator's archives, its first-start offer and
        // its settings on "Internet-Optionen". A %n is filled in by the
        // program: an address, a reason, a number, or the name that the
        // window shows for one of its controls.
        "Das Archiv %1 konnte nicht gelesen werden: %2",
        "Es wurde nichts davon gespeichert. Prüfen Sie die Archiv-Adressen auf \"%1\" oder "
        "lesen Sie die Ziehungen mit \"%2\" ein.",
        "Die neueste Ziehung im Archiv %1 ist vom %2, mehr als %3 Tage vor heute. Der "
        "Lotteriebetreiber hat das Archiv vielleicht verlegt: prüfen Sie die Archiv-Adressen auf "
        "\"%4\".",
        "Die Ziehung vom %1 steht im Archiv anders: gespeichert %2, im Archiv %3. Die gespeicherte "
        "Ziehung bleibt.",
        "1 neue Ziehung",
        "%1 neue Ziehungen",
        ", neueste %1 %2",
        "HTTP-Status %1 %2",
        "das Archiv enthält mehr als %1 Dateien",
        "das Archiv enthält keine CSV-Datei (erwartet: %1)",
        "Ziehungen vom Lotteriebetreiber laden",
        "Abbrechen",
        "Archiv %1 von %2",
        "%1 von %2 kB",
        "%1 kB empfangen",
        "Die Ziehungsdatei enthält noch keine Ziehungen.",
        "Sollen alle Ziehungen seit 06.10.2008 vom Lotteriebetreiber geladen werden (vier Archive, "
        "etwa 300 kB)?",
        "Keine Ziehungen: Strg+A lädt sie, oder Import aus Datei",
        "Keine Ziehungen: \"%1\" (Strg+A) lädt sie vom Lotteriebetreiber, \"%2\" aus Dateien.",
        "Abgebrochen; die vollständig gelesenen Archive sind gespeichert.",
        "Keine Ziehungen geladen (%1). Prüfen Sie die Internetverbindung und die Archiv-Adressen "
        "auf \"%2\" oder lesen Sie die Ziehungen mit \"%3\" ein.",
        "Archiv des Lotteriebetreibers",
        "Ziehungs-Server",
        "„%1“ ist keine brauchbare Archiv-Adresse.",
        "Es bleibt bei „%1“.",
    };
    return lines;
}

} // namespace numora
