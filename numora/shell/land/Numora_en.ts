<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ArchiveLoadProgress</name>
    <message>
        <source>Ziehungen vom Lotteriebetreiber laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Archiv %1 von %2
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveUpdate</name>
    <message>
        <source>HTTP-Status %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Archiv enthält mehr als %1 Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Archiv enthält keine CSV-Datei (erwartet: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveUpdateMessage</name>
    <message>
        <source>Das Archiv %1 konnte nicht gelesen werden: %2
Es wurde nichts davon gespeichert. Prüfen Sie die Archiv-Adressen auf &quot;Internet-Optionen&quot; oder lesen Sie die Ziehungen mit &quot;Ziehungen aus Datei importieren...&quot; ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neueste Ziehung im Archiv %1 ist vom %2, mehr als %3 Tage vor heute. Der Lotteriebetreiber hat das Archiv vielleicht verlegt: prüfen Sie die Archiv-Adressen auf &quot;Internet-Optionen&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ziehung vom %1 steht im Archiv anders: gespeichert %2, im Archiv %3. Die gespeicherte Ziehung bleibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 neue Ziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 neue Ziehungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, neueste %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BacktestReport</name>
    <message>
        <source>Der Bericht wurde als %1 gespeichert. Es wurde kein Programm gefunden, das ihn anzeigt.</source>
        <translation>The report was saved as %1. No program to show it was found.</translation>
    </message>
</context>
<context>
    <name>BacktestWinnings</name>
    <message>
        <source>Preis je Reihe: %1</source>
        <translation>Price per line: %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 Reihen in %2 Ziehungen =&gt; %3</source>
        <translation>Stake: %1 lines in %2 draws =&gt; %3</translation>
    </message>
    <message>
        <source>Gewinn: %1 =&gt; Rückfluss %2</source>
        <translation>Winnings: %1 =&gt; return %2</translation>
    </message>
    <message>
        <source>Gewinnränge ohne bekannten Betrag (nicht mitgezählt): %1</source>
        <translation>Winning ranks without a known amount (not counted): %1</translation>
    </message>
    <message>
        <source>Zufällige Reihen, gleiche Ziehungen: erwartet %1 =&gt; Rückfluss %2, 95-%-Band %3 bis %4</source>
        <translation>Random lines, same draws: expected %1 =&gt; return %2, 95 % band %3 to %4</translation>
    </message>
    <message>
        <source>Ziehungen ohne Gewinnquoten (nicht gezählt): %1</source>
        <translation>Draws without payouts (not counted): %1</translation>
    </message>
    <message>
        <source>%1 bis %2, %3 ab %4</source>
        <translation>%1 up to %2, %3 from %4</translation>
    </message>
    <message>
        <source>Zufällige Reihen, mittlerer Spieler (Median): %1 =&gt; Rückfluss %2; der Test liegt beim %3. Perzentil zufälliger Spieler</source>
        <translation>Random rows, middle player (median): %1 =&gt; return %2; the test lies at the %3th percentile of random players</translation>
    </message>
    <message>
        <source>2nd tirage ab %1: %2 Reihen je %3 =&gt; %4; Gewinn %5 (%6 des Gewinns)</source>
        <translation>2nd tirage from %1: %2 rows at %3 =&gt; %4; won %5 (%6 of the winnings)</translation>
    </message>
    <message>
        <source>Ziehungen ohne 2nd tirage (nicht gezählt): %1</source>
        <translation>Draws without 2nd tirage (not counted): %1</translation>
    </message>
</context>
<context>
    <name>ChanceBaseline</name>
    <message>
        <source>zufällige Reihen</source>
        <translation>random lines</translation>
    </message>
    <message>
        <source>Zufällige Reihen erwarten:</source>
        <translation>Random lines expect:</translation>
    </message>
    <message>
        <source>%1: nichts gezählt, kein Vergleich mit zufälligen Reihen</source>
        <translation>%1: nothing counted, no comparison with random lines</translation>
    </message>
</context>
<context>
    <name>DamagedRecordsMessage</name>
    <message>
        <source>Die Ziehungsdatei %1 enthält einen beschädigten Datensatz (Nr. %2). Er wird übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>The draw file %1 holds a damaged record (no. %2). It is skipped; the other draws are used.</translation>
    </message>
    <message>
        <source>Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze (Nr. %3). Sie werden übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>The draw file %1 holds %2 damaged records (no. %3). They are skipped; the other draws are used.</translation>
    </message>
</context>
<context>
    <name>DrawArchiveAddresses</name>
    <message>
        <source>Archive werden nur über https geladen (http nur von diesem Rechner).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawBacktest</name>
    <message>
        <source>Jede Ziehung in der nächsten Ziehung gespielt:</source>
        <translation>Each draw played in the next draw:</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit früheren Ziehungen</source>
        <translation>Mean hits per comparison with earlier draws</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit der nächsten Ziehung</source>
        <translation>Mean hits per comparison with the next draw</translation>
    </message>
</context>
<context>
    <name>DrawImportDialog</name>
    <message>
        <source>Ziehungen aus Datei importieren</source>
        <translation>Import draws from a file</translation>
    </message>
    <message>
        <source>Ziehungen (*.csv *.zip)</source>
        <translation>Draws (*.csv *.zip)</translation>
    </message>
</context>
<context>
    <name>DrawImportMessage</name>
    <message>
        <source>Ziehungen gelesen: %1
Neu gespeichert: %2
Bereits vorhanden: %3</source>
        <translation>Draws read: %1
Newly stored: %2
Already stored: %3</translation>
    </message>
    <message>
        <source>Nicht eingelesen (%1):</source>
        <translation>Not imported (%1):</translation>
    </message>
    <message>
        <source>Das Einlesen wurde nach %1 von %2 Quellen abgebrochen; es wurde nichts gespeichert.</source>
        <translation>The import was stopped after %1 of %2 sources; nothing was stored.</translation>
    </message>
</context>
<context>
    <name>DrawImportProgress</name>
    <message>
        <source>Ziehungen importieren</source>
        <translation>Import draws</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 von %2: %3</source>
        <translation>%1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>DrawServerAddress</name>
    <message>
        <source>Ein Benutzername oder Kennwort gehört nicht in die Adresse.</source>
        <translation>A user name or password does not belong in the address.</translation>
    </message>
    <message>
        <source>Die IPv6-Adresse in eckigen Klammern ist ungültig.</source>
        <translation>The IPv6 address in square brackets is invalid.</translation>
    </message>
    <message>
        <source>Nach der IPv6-Adresse darf nur &quot;:&quot; und der Port folgen.</source>
        <translation>After the IPv6 address only &quot;:&quot; and the port may follow.</translation>
    </message>
    <message>
        <source>Die Adresse nennt keinen Server.</source>
        <translation>The address names no server.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein gültiger Servername.</source>
        <translation>&quot;%1&quot; is not a valid server name.</translation>
    </message>
    <message>
        <source>Der Port muss eine Zahl von 1 bis 65535 sein.</source>
        <translation>The port must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Die Adresse ist leer.</source>
        <translation>The address is empty.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Leerzeichen, Steuerzeichen oder Umlaute enthalten.</source>
        <translation>The address must not contain blanks, control characters or accented letters.</translation>
    </message>
    <message>
        <source>Die Adresse muss mit http:// oder https:// beginnen.</source>
        <translation>The address must start with http:// or https://.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Abfrage (?) und keinen Anker (#) enthalten; das Programm hängt seine eigene an.</source>
        <translation>The address must not contain a query (?) or an anchor (#); the program appends its own.</translation>
    </message>
</context>
<context>
    <name>DrawSourceWidgets</name>
    <message>
        <source>Archiv des Lotteriebetreibers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehungs-Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woher &quot;Datenbank aktualisieren&quot; die Ziehungen lädt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehungsquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse des ZIP-Archivs des Lotteriebetreibers (https://)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiv ab %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine brauchbare Archiv-Adresse.
%2
Es bleibt bei „%3“.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageFiles</name>
    <message>
        <source>Die Datei ist %1 MB groß; eine Sprachdatei darf höchstens %2 MB groß sein. Die Sprache bleibt, wie sie ist.</source>
        <translation>The file is %1 MB; a language file may be at most %2 MB. The language stays as it is.</translation>
    </message>
</context>
<context>
    <name>ParameterBacktest</name>
    <message>
        <source>Runde %1 von etwa %2, %3</source>
        <translation>Round %1 of about %2, %3</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Reihe</source>
        <translation>Mean hits per line</translation>
    </message>
</context>
<context>
    <name>PrizeTexts</name>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Amount unknown</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>%1 €</translation>
    </message>
    <message>
        <source>Rang %1 · %2</source>
        <translation>Rank %1 · %2</translation>
    </message>
    <message>
        <source>Gewinn des Scheins: %1</source>
        <translation>Slip winnings: %1</translation>
    </message>
    <message>
        <source> (Gewinne ohne bekannten Betrag: %1)</source>
        <translation> (wins without a known amount: %1)</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: Rang %3 · %4</source>
        <translation>Tip of %1, line %2: rank %3 · %4</translation>
    </message>
    <message>
        <source>Gewinnquoten gespeichert: %1</source>
        <translation>Payouts stored: %1</translation>
    </message>
    <message>
        <source>Ohne Gewinnquoten (%1):</source>
        <translation>Without payouts (%1):</translation>
    </message>
    <message>
        <source>Tipp vom %1, %2</source>
        <translation>Tip of %1, %2</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: 2nd tirage Rang %3 · %4</source>
        <translation>Tip of %1, row %2: 2nd tirage rank %3 · %4</translation>
    </message>
</context>
<context>
    <name>RepeatedNumber</name>
    <message>
        <source>Reihe %1: Zahl %2 mehrfach</source>
        <translation>Row %1: number %2 more than once</translation>
    </message>
</context>
<context>
    <name>RowPrice</name>
    <message>
        <source>Preis einer Reihe</source>
        <translation>Price of a line</translation>
    </message>
    <message>
        <source>Was kostet eine Reihe (Euro)?</source>
        <translation>What does one line cost (euros)?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Preis einer Reihe (zum Beispiel 2,20)</source>
        <translation>&quot;%1&quot; is not a price of a line (for example 2.20)</translation>
    </message>
</context>
<context>
    <name>SecondDrawCheckBox</name>
    <message>
        <source>2nd tirage</source>
        <translation>2nd tirage</translation>
    </message>
    <message>
        <source>Jede Reihe spielt auch die zweite Ziehung (ab 04.11.2019, 0,80 € je Reihe)</source>
        <translation>Every row also plays the second draw (from 04.11.2019, 0.80 € a row)</translation>
    </message>
    <message>
        <source>Die Statistiken der Zahlen über die Zahlen des 2nd tirage statt über die der Hauptziehung</source>
        <translation>The number statistics over the numbers of the 2nd tirage instead of the main draw</translation>
    </message>
</context>
<context>
    <name>SecondDrawTexts</name>
    <message>
        <source>2nd tirage:%1</source>
        <translation>2nd tirage:%1</translation>
    </message>
    <message>
        <source>2nd: Rang %1 · %2</source>
        <translation>2nd: rank %1 · %2</translation>
    </message>
    <message>
        <source>Preis: %1 × %2 = %3</source>
        <translation>Price: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Der 2nd tirage hat keine n° CHANCE: diese Statistik gibt es nur für die Hauptziehung.</source>
        <translation>The 2nd tirage has no n° CHANCE: this statistic exists for the main draw only.</translation>
    </message>
    <message>
        <source>Ohne 2nd tirage gespeichert (die Datei lässt ihn leer): %1</source>
        <translation>Stored without 2nd tirage (the file leaves it empty): %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>„%1“ ist keine brauchbare Adresse des Ziehungs-Servers.
%2
Es bleibt bei „%3“.</source>
        <translation>“%1” is no usable address of the draw server.
%2
“%3” stays in use.</translation>
    </message>
    <message>
        <source>Der Ziehungsserver %1 ist nicht erreichbar: %2

Es wurden keine weiteren Ziehungen geladen.</source>
        <translation>The draw server %1 cannot be reached: %2

No further draws were loaded.</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>Die Ziehungsdatei enthält noch keine Ziehungen.

Sollen alle Ziehungen seit 06.10.2008 vom Lotteriebetreiber geladen werden (vier Archive, etwa 300 kB)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Ziehungen: Strg+A lädt sie, oder Import aus Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Ziehungen: &quot;Datenbank aktualisieren&quot; (Strg+A) lädt sie vom Lotteriebetreiber, &quot;Ziehungen aus Datei importieren...&quot; aus Dateien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen; die vollständig gelesenen Archive sind gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Die Zahl %1 ist zweimal eingegeben. Eine Ziehung hat fünf verschiedene Zahlen; bitte korrigieren Sie die Eingabe.</source>
        <translation>The number %1 was entered twice. A draw has five different numbers; please correct the entry.</translation>
    </message>
</context>
<context>
    <name>TQKSForm</name>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>TippDatei</name>
    <message>
        <source>Die Zeile ist zu lang für eine Tippdatei.</source>
        <translation>The line is too long for a tip file.</translation>
    </message>
    <message>
        <source>Das ist keine Tippdatei (binärer Inhalt).</source>
        <translation>This is no tip file (binary content).</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Tippdatei.</source>
        <translation>The file is too large for a tip file.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Loto %1 %2: %3 n° %4</source>
        <translation>Loto %1 %2: %3 n° %4</translation>
    </message>
    <message>
        <source> + 1 weitere Ziehung</source>
        <translation> + 1 further draw</translation>
    </message>
    <message>
        <source> + %1 weitere Ziehungen</source>
        <translation> + %1 further draws</translation>
    </message>
    <message>
        <source>Keine Tippdatei zu den neuen Ziehungen</source>
        <translation>No tip file for the new draws</translation>
    </message>
    <message>
        <source>Kein Gewinn in 1 Tippdatei</source>
        <translation>No win in 1 tip file</translation>
    </message>
    <message>
        <source>Kein Gewinn in %1 Tippdateien</source>
        <translation>No win in %1 tip files</translation>
    </message>
    <message>
        <source>%1 + n°</source>
        <translation>%1 + n°</translation>
    </message>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Amount unknown</translation>
    </message>
    <message>
        <source>Reihe %1 · %2 · Rang %3 · %4</source>
        <translation>Line %1 · %2 · rank %3 · %4</translation>
    </message>
    <message>
        <source>Reihe %1 · 2nd tirage %2 · Rang %3 · %4</source>
        <translation>Line %1 · 2nd tirage %2 · rank %3 · %4</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>Das Archiv %1 endet mit der Ziehung vom %2; der Lotteriebetreiber hat es vielleicht verlegt</source>
        <translation>The archive %1 ends with the draw of %2; the lottery operator may have moved it</translation>
    </message>
    <message>
        <source>Von dort wurde nichts gespeichert.</source>
        <translation>Nothing from there was stored.</translation>
    </message>
    <message>
        <source>Loto: Aktualisierung fehlgeschlagen</source>
        <translation>Loto: update failed</translation>
    </message>
</context>
<context>
    <name>UpdateSchedule</name>
    <message>
        <source>Ohne systemd für den Benutzer nicht verfügbar</source>
        <translation>Not available without systemd for the user</translation>
    </message>
    <message>
        <source>systemctl meldet: %1</source>
        <translation>systemctl reports: %1</translation>
    </message>
</context>
<context>
    <name>UpdateScheduleBox</name>
    <message>
        <source>Nach jeder Ziehung automatisch aktualisieren und benachrichtigen</source>
        <translation>Update automatically after every draw and notify</translation>
    </message>
    <message>
        <source>Montag, Mittwoch und Samstag um 22:30 Uhr (Pariser Zeit) und am Morgen danach, auch wenn Numora nicht läuft</source>
        <translation>Monday, Wednesday and Saturday at 22:30 (Paris time) and the morning after, even when Numora is not running</translation>
    </message>
</context>
</TS>
