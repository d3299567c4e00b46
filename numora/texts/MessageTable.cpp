#include "numora/texts/MessageTable.h"

namespace numora {

MessageTable::MessageTable() : lines_(germanLines()) {}

const std::string& MessageTable::Meldung(int n) const {
    static const std::string empty;
    if (n < 0 || static_cast<std::size_t>(n) >= lines_.size())
        return empty;
    return lines_[static_cast<std::size_t>(n)];
}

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
    };
    return lines;
}

} // namespace numora
