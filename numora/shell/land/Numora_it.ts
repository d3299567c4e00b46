<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>ArchiveLoadProgress</name>
    <message>
        <source>Ziehungen vom Lotteriebetreiber laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Annulla</translation>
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
        <translation>Il rapporto è stato salvato come %1. Non è stato trovato alcun programma per mostrarlo.</translation>
    </message>
</context>
<context>
    <name>BacktestWinnings</name>
    <message>
        <source>Preis je Reihe: %1</source>
        <translation>Prezzo per colonna: %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 Reihen in %2 Ziehungen =&gt; %3</source>
        <translation>Puntata: %1 colonne in %2 estrazioni =&gt; %3</translation>
    </message>
    <message>
        <source>Gewinn: %1 =&gt; Rückfluss %2</source>
        <translation>Vincite: %1 =&gt; ritorno %2</translation>
    </message>
    <message>
        <source>Gewinnränge ohne bekannten Betrag (nicht mitgezählt): %1</source>
        <translation>Categorie vincenti senza importo noto (non contate): %1</translation>
    </message>
    <message>
        <source>Zufällige Reihen, gleiche Ziehungen: erwartet %1 =&gt; Rückfluss %2, 95-%-Band %3 bis %4</source>
        <translation>Colonne casuali, stesse estrazioni: attese %1 =&gt; ritorno %2, fascia al 95 % da %3 a %4</translation>
    </message>
    <message>
        <source>Ziehungen ohne Gewinnquoten (nicht gezählt): %1</source>
        <translation>Estrazioni senza quote (non contate): %1</translation>
    </message>
    <message>
        <source>%1 bis %2, %3 ab %4</source>
        <translation>%1 fino al %2, %3 dal %4</translation>
    </message>
    <message>
        <source>Zufällige Reihen, mittlerer Spieler (Median): %1 =&gt; Rückfluss %2; der Test liegt beim %3. Perzentil zufälliger Spieler</source>
        <translation>Colonne casuali, giocatore mediano (mediana): %1 =&gt; ritorno %2; il test si colloca al %3° percentile dei giocatori casuali</translation>
    </message>
    <message>
        <source>2nd tirage ab %1: %2 Reihen je %3 =&gt; %4; Gewinn %5 (%6 des Gewinns)</source>
        <translation>2nd tirage dal %1: %2 righe a %3 =&gt; %4; vincita %5 (%6 della vincita)</translation>
    </message>
    <message>
        <source>Ziehungen ohne 2nd tirage (nicht gezählt): %1</source>
        <translation>Estrazioni senza 2nd tirage (non contate): %1</translation>
    </message>
</context>
<context>
    <name>ChanceBaseline</name>
    <message>
        <source>zufällige Reihen</source>
        <translation>colonne casuali</translation>
    </message>
    <message>
        <source>Zufällige Reihen erwarten:</source>
        <translation>Le colonne casuali attendono:</translation>
    </message>
    <message>
        <source>%1: nichts gezählt, kein Vergleich mit zufälligen Reihen</source>
        <translation>%1: nulla contato, nessun confronto con colonne casuali</translation>
    </message>
</context>
<context>
    <name>DamagedRecordsMessage</name>
    <message>
        <source>Die Ziehungsdatei %1 enthält einen beschädigten Datensatz (Nr. %2). Er wird übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>Il file delle estrazioni %1 contiene un record danneggiato (n. %2). Viene saltato; le altre estrazioni vengono usate.</translation>
    </message>
    <message>
        <source>Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze (Nr. %3). Sie werden übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>Il file delle estrazioni %1 contiene %2 record danneggiati (n. %3). Vengono saltati; le altre estrazioni vengono usate.</translation>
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
        <translation>Ogni estrazione giocata nell’estrazione successiva:</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit früheren Ziehungen</source>
        <translation>Numeri indovinati in media per confronto con le estrazioni precedenti</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit der nächsten Ziehung</source>
        <translation>Numeri indovinati in media per confronto con l’estrazione successiva</translation>
    </message>
</context>
<context>
    <name>DrawImportDialog</name>
    <message>
        <source>Ziehungen aus Datei importieren</source>
        <translation>Importa estrazioni da file</translation>
    </message>
    <message>
        <source>Ziehungen (*.csv *.zip)</source>
        <translation>Estrazioni (*.csv *.zip)</translation>
    </message>
</context>
<context>
    <name>DrawImportMessage</name>
    <message>
        <source>Ziehungen gelesen: %1
Neu gespeichert: %2
Bereits vorhanden: %3</source>
        <translation>Estrazioni lette: %1
Salvate ora: %2
Già presenti: %3</translation>
    </message>
    <message>
        <source>Nicht eingelesen (%1):</source>
        <translation>Non importati (%1):</translation>
    </message>
    <message>
        <source>Das Einlesen wurde nach %1 von %2 Quellen abgebrochen; es wurde nichts gespeichert.</source>
        <translation>L’importazione è stata interrotta dopo %1 di %2 fonti; non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>DrawImportProgress</name>
    <message>
        <source>Ziehungen importieren</source>
        <translation>Importa estrazioni</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 von %2: %3</source>
        <translation>%1 di %2: %3</translation>
    </message>
</context>
<context>
    <name>DrawServerAddress</name>
    <message>
        <source>Ein Benutzername oder Kennwort gehört nicht in die Adresse.</source>
        <translation>Un nome utente o una password non vanno nell’indirizzo.</translation>
    </message>
    <message>
        <source>Die IPv6-Adresse in eckigen Klammern ist ungültig.</source>
        <translation>L’indirizzo IPv6 tra parentesi quadre non è valido.</translation>
    </message>
    <message>
        <source>Nach der IPv6-Adresse darf nur &quot;:&quot; und der Port folgen.</source>
        <translation>Dopo l’indirizzo IPv6 possono seguire solo &quot;:&quot; e la porta.</translation>
    </message>
    <message>
        <source>Die Adresse nennt keinen Server.</source>
        <translation>L’indirizzo non indica alcun server.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein gültiger Servername.</source>
        <translation>&quot;%1&quot; non è un nome di server valido.</translation>
    </message>
    <message>
        <source>Der Port muss eine Zahl von 1 bis 65535 sein.</source>
        <translation>La porta deve essere un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>Die Adresse ist leer.</source>
        <translation>L’indirizzo è vuoto.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Leerzeichen, Steuerzeichen oder Umlaute enthalten.</source>
        <translation>L’indirizzo non deve contenere spazi, caratteri di controllo o lettere accentate.</translation>
    </message>
    <message>
        <source>Die Adresse muss mit http:// oder https:// beginnen.</source>
        <translation>L’indirizzo deve iniziare con http:// o https://.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Abfrage (?) und keinen Anker (#) enthalten; das Programm hängt seine eigene an.</source>
        <translation>L’indirizzo non deve contenere una query (?) né un’ancora (#); il programma aggiunge la propria.</translation>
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
        <translation>Il file è di %1 MB; un file di lingua può essere al massimo di %2 MB. La lingua resta invariata.</translation>
    </message>
</context>
<context>
    <name>ParameterBacktest</name>
    <message>
        <source>Runde %1 von etwa %2, %3</source>
        <translation>Turno %1 di circa %2, %3</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Reihe</source>
        <translation>Numeri indovinati in media per colonna</translation>
    </message>
</context>
<context>
    <name>PrizeTexts</name>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Importo sconosciuto</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>%1 €</translation>
    </message>
    <message>
        <source>Rang %1 · %2</source>
        <translation>Categoria %1 · %2</translation>
    </message>
    <message>
        <source>Gewinn des Scheins: %1</source>
        <translation>Vincita della schedina: %1</translation>
    </message>
    <message>
        <source> (Gewinne ohne bekannten Betrag: %1)</source>
        <translation> (vincite senza importo noto: %1)</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: Rang %3 · %4</source>
        <translation>Giocata del %1, colonna %2: categoria %3 · %4</translation>
    </message>
    <message>
        <source>Gewinnquoten gespeichert: %1</source>
        <translation>Quote salvate: %1</translation>
    </message>
    <message>
        <source>Ohne Gewinnquoten (%1):</source>
        <translation>Senza quote (%1):</translation>
    </message>
    <message>
        <source>Tipp vom %1, %2</source>
        <translation>Giocata del %1, %2</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: 2nd tirage Rang %3 · %4</source>
        <translation>Giocata del %1, riga %2: 2nd tirage categoria %3 · %4</translation>
    </message>
</context>
<context>
    <name>RepeatedNumber</name>
    <message>
        <source>Reihe %1: Zahl %2 mehrfach</source>
        <translation>Colonna %1: numero %2 ripetuto</translation>
    </message>
</context>
<context>
    <name>RowPrice</name>
    <message>
        <source>Preis einer Reihe</source>
        <translation>Prezzo di una colonna</translation>
    </message>
    <message>
        <source>Was kostet eine Reihe (Euro)?</source>
        <translation>Quanto costa una colonna (in euro)?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Preis einer Reihe (zum Beispiel 2,20)</source>
        <translation>«%1» non è un prezzo di colonna (per esempio 2,20)</translation>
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
        <translation>Ogni riga gioca anche la seconda estrazione (dal 04.11.2019, 0,80 € a riga)</translation>
    </message>
    <message>
        <source>Die Statistiken der Zahlen über die Zahlen des 2nd tirage statt über die der Hauptziehung</source>
        <translation>Le statistiche dei numeri sul 2nd tirage invece che sull’estrazione principale</translation>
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
        <translation>2nd: cat. %1 · %2</translation>
    </message>
    <message>
        <source>Preis: %1 × %2 = %3</source>
        <translation>Prezzo: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Der 2nd tirage hat keine n° CHANCE: diese Statistik gibt es nur für die Hauptziehung.</source>
        <translation>Il 2nd tirage non ha n° CHANCE: questa statistica esiste solo per l’estrazione principale.</translation>
    </message>
    <message>
        <source>Ohne 2nd tirage gespeichert (die Datei lässt ihn leer): %1</source>
        <translation>Salvate senza 2nd tirage (il file lo lascia vuoto): %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>„%1“ ist keine brauchbare Adresse des Ziehungs-Servers.
%2
Es bleibt bei „%3“.</source>
        <translation>«%1» non è un indirizzo utilizzabile del server delle estrazioni.
%2
Resta «%3».</translation>
    </message>
    <message>
        <source>Der Ziehungsserver %1 ist nicht erreichbar: %2

Es wurden keine weiteren Ziehungen geladen.</source>
        <translation>Il server delle estrazioni %1 non è raggiungibile: %2

Non sono state caricate altre estrazioni.</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, riga %2: %3</translation>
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
        <translation>Il numero %1 è stato inserito due volte. Un’estrazione ha cinque numeri diversi; correggere l’inserimento.</translation>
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
        <translation>La riga è troppo lunga per un file di giocate.</translation>
    </message>
    <message>
        <source>Das ist keine Tippdatei (binärer Inhalt).</source>
        <translation>Questo non è un file di giocate (contenuto binario).</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Tippdatei.</source>
        <translation>Il file è troppo grande per un file di giocate.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Loto %1 %2: %3 n° %4</source>
        <translation>Loto %1 %2: %3 n° %4</translation>
    </message>
    <message>
        <source> + 1 weitere Ziehung</source>
        <translation> + 1 altra estrazione</translation>
    </message>
    <message>
        <source> + %1 weitere Ziehungen</source>
        <translation> + altre %1 estrazioni</translation>
    </message>
    <message>
        <source>Keine Tippdatei zu den neuen Ziehungen</source>
        <translation>Nessun file di giocate per le nuove estrazioni</translation>
    </message>
    <message>
        <source>Kein Gewinn in 1 Tippdatei</source>
        <translation>Nessuna vincita in 1 file di giocate</translation>
    </message>
    <message>
        <source>Kein Gewinn in %1 Tippdateien</source>
        <translation>Nessuna vincita in %1 file di giocate</translation>
    </message>
    <message>
        <source>%1 + n°</source>
        <translation>%1 + n°</translation>
    </message>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Importo sconosciuto</translation>
    </message>
    <message>
        <source>Reihe %1 · %2 · Rang %3 · %4</source>
        <translation>Colonna %1 · %2 · categoria %3 · %4</translation>
    </message>
    <message>
        <source>Reihe %1 · 2nd tirage %2 · Rang %3 · %4</source>
        <translation>Colonna %1 · 2nd tirage %2 · categoria %3 · %4</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Das Archiv %1 endet mit der Ziehung vom %2; der Lotteriebetreiber hat es vielleicht verlegt</source>
        <translation>L’archivio %1 finisce con l’estrazione del %2; l’operatore del lotto forse l’ha spostato</translation>
    </message>
    <message>
        <source>Von dort wurde nichts gespeichert.</source>
        <translation>Da lì non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Loto: Aktualisierung fehlgeschlagen</source>
        <translation>Loto: aggiornamento non riuscito</translation>
    </message>
</context>
<context>
    <name>UpdateSchedule</name>
    <message>
        <source>Ohne systemd für den Benutzer nicht verfügbar</source>
        <translation>Non disponibile senza systemd per l’utente</translation>
    </message>
    <message>
        <source>systemctl meldet: %1</source>
        <translation>systemctl segnala: %1</translation>
    </message>
</context>
<context>
    <name>UpdateScheduleBox</name>
    <message>
        <source>Nach jeder Ziehung automatisch aktualisieren und benachrichtigen</source>
        <translation>Aggiornare automaticamente dopo ogni estrazione e avvisare</translation>
    </message>
    <message>
        <source>Montag, Mittwoch und Samstag um 22:30 Uhr (Pariser Zeit) und am Morgen danach, auch wenn Numora nicht läuft</source>
        <translation>Lunedì, mercoledì e sabato alle 22:30 (ora di Parigi) e la mattina dopo, anche quando Numora non è aperto</translation>
    </message>
</context>
</TS>
