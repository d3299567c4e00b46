<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>ArchiveLoadProgress</name>
    <message>
        <source>Ziehungen vom Lotteriebetreiber laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Annuler</translation>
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
        <translation>Le rapport a été enregistré sous %1. Aucun programme pour l’afficher n’a été trouvé.</translation>
    </message>
</context>
<context>
    <name>BacktestWinnings</name>
    <message>
        <source>Preis je Reihe: %1</source>
        <translation>Prix par grille : %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 Reihen in %2 Ziehungen =&gt; %3</source>
        <translation>Mise : %1 grilles sur %2 tirages =&gt; %3</translation>
    </message>
    <message>
        <source>Gewinn: %1 =&gt; Rückfluss %2</source>
        <translation>Gains : %1 =&gt; taux de retour %2</translation>
    </message>
    <message>
        <source>Gewinnränge ohne bekannten Betrag (nicht mitgezählt): %1</source>
        <translation>Rangs gagnants sans montant connu (non comptés) : %1</translation>
    </message>
    <message>
        <source>Zufällige Reihen, gleiche Ziehungen: erwartet %1 =&gt; Rückfluss %2, 95-%-Band %3 bis %4</source>
        <translation>Grilles au hasard, mêmes tirages : attendu %1 =&gt; taux de retour %2, intervalle à 95 % de %3 à %4</translation>
    </message>
    <message>
        <source>Ziehungen ohne Gewinnquoten (nicht gezählt): %1</source>
        <translation>Tirages sans rapports (non comptés) : %1</translation>
    </message>
    <message>
        <source>%1 bis %2, %3 ab %4</source>
        <translation>%1 jusqu’au %2, %3 à partir du %4</translation>
    </message>
    <message>
        <source>Zufällige Reihen, mittlerer Spieler (Median): %1 =&gt; Rückfluss %2; der Test liegt beim %3. Perzentil zufälliger Spieler</source>
        <translation>Grilles au hasard, joueur médian : %1 =&gt; taux de retour %2 ; le test se situe au %3e centile des joueurs au hasard</translation>
    </message>
    <message>
        <source>2nd tirage ab %1: %2 Reihen je %3 =&gt; %4; Gewinn %5 (%6 des Gewinns)</source>
        <translation>2nd tirage à partir du %1 : %2 grilles à %3 =&gt; %4 ; gain %5 (%6 du gain)</translation>
    </message>
    <message>
        <source>Ziehungen ohne 2nd tirage (nicht gezählt): %1</source>
        <translation>Tirages sans 2nd tirage (non comptés) : %1</translation>
    </message>
</context>
<context>
    <name>ChanceBaseline</name>
    <message>
        <source>zufällige Reihen</source>
        <translation>grilles au hasard</translation>
    </message>
    <message>
        <source>Zufällige Reihen erwarten:</source>
        <translation>Les grilles au hasard attendent :</translation>
    </message>
    <message>
        <source>%1: nichts gezählt, kein Vergleich mit zufälligen Reihen</source>
        <translation>%1 : rien compté, pas de comparaison avec des grilles au hasard</translation>
    </message>
</context>
<context>
    <name>DamagedRecordsMessage</name>
    <message>
        <source>Die Ziehungsdatei %1 enthält einen beschädigten Datensatz (Nr. %2). Er wird übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>Le fichier des tirages %1 contient un enregistrement endommagé (n° %2). Il est ignoré ; les autres tirages sont utilisés.</translation>
    </message>
    <message>
        <source>Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze (Nr. %3). Sie werden übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>Le fichier des tirages %1 contient %2 enregistrements endommagés (n° %3). Ils sont ignorés ; les autres tirages sont utilisés.</translation>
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
        <translation>Chaque tirage joué au tirage suivant :</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit früheren Ziehungen</source>
        <translation>Nombre moyen de bons numéros par comparaison avec les tirages précédents</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit der nächsten Ziehung</source>
        <translation>Nombre moyen de bons numéros par comparaison avec le tirage suivant</translation>
    </message>
</context>
<context>
    <name>DrawImportDialog</name>
    <message>
        <source>Ziehungen aus Datei importieren</source>
        <translation>Importer des tirages depuis un fichier</translation>
    </message>
    <message>
        <source>Ziehungen (*.csv *.zip)</source>
        <translation>Tirages (*.csv *.zip)</translation>
    </message>
</context>
<context>
    <name>DrawImportMessage</name>
    <message>
        <source>Ziehungen gelesen: %1
Neu gespeichert: %2
Bereits vorhanden: %3</source>
        <translation>Tirages lus : %1
Nouvellement enregistrés : %2
Déjà présents : %3</translation>
    </message>
    <message>
        <source>Nicht eingelesen (%1):</source>
        <translation>Non importés (%1) :</translation>
    </message>
    <message>
        <source>Das Einlesen wurde nach %1 von %2 Quellen abgebrochen; es wurde nichts gespeichert.</source>
        <translation>L’importation a été interrompue après %1 sources sur %2 ; rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>DrawImportProgress</name>
    <message>
        <source>Ziehungen importieren</source>
        <translation>Importer les tirages</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 von %2: %3</source>
        <translation>%1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>DrawServerAddress</name>
    <message>
        <source>Ein Benutzername oder Kennwort gehört nicht in die Adresse.</source>
        <translation>Un nom d’utilisateur ou un mot de passe n’a pas sa place dans l’adresse.</translation>
    </message>
    <message>
        <source>Die IPv6-Adresse in eckigen Klammern ist ungültig.</source>
        <translation>L’adresse IPv6 entre crochets n’est pas valide.</translation>
    </message>
    <message>
        <source>Nach der IPv6-Adresse darf nur &quot;:&quot; und der Port folgen.</source>
        <translation>Après l’adresse IPv6, seuls « : » et le port peuvent suivre.</translation>
    </message>
    <message>
        <source>Die Adresse nennt keinen Server.</source>
        <translation>L’adresse ne nomme aucun serveur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein gültiger Servername.</source>
        <translation>« %1 » n’est pas un nom de serveur valide.</translation>
    </message>
    <message>
        <source>Der Port muss eine Zahl von 1 bis 65535 sein.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Die Adresse ist leer.</source>
        <translation>L’adresse est vide.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Leerzeichen, Steuerzeichen oder Umlaute enthalten.</source>
        <translation>L’adresse ne doit contenir ni espaces, ni caractères de contrôle, ni lettres accentuées.</translation>
    </message>
    <message>
        <source>Die Adresse muss mit http:// oder https:// beginnen.</source>
        <translation>L’adresse doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Abfrage (?) und keinen Anker (#) enthalten; das Programm hängt seine eigene an.</source>
        <translation>L’adresse ne doit contenir ni requête (?) ni ancre (#) ; le programme ajoute la sienne.</translation>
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
        <translation>Le fichier fait %1 Mo ; un fichier de langue ne peut dépasser %2 Mo. La langue reste inchangée.</translation>
    </message>
</context>
<context>
    <name>ParameterBacktest</name>
    <message>
        <source>Runde %1 von etwa %2, %3</source>
        <translation>Tour %1 sur environ %2, %3</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Reihe</source>
        <translation>Nombre moyen de bons numéros par grille</translation>
    </message>
</context>
<context>
    <name>PrizeTexts</name>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Montant inconnu</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>%1 €</translation>
    </message>
    <message>
        <source>Rang %1 · %2</source>
        <translation>Rang %1 · %2</translation>
    </message>
    <message>
        <source>Gewinn des Scheins: %1</source>
        <translation>Gains des grilles : %1</translation>
    </message>
    <message>
        <source> (Gewinne ohne bekannten Betrag: %1)</source>
        <translation> (gains sans montant connu : %1)</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: Rang %3 · %4</source>
        <translation>Jeu du %1, grille %2 : rang %3 · %4</translation>
    </message>
    <message>
        <source>Gewinnquoten gespeichert: %1</source>
        <translation>Rapports enregistrés : %1</translation>
    </message>
    <message>
        <source>Ohne Gewinnquoten (%1):</source>
        <translation>Sans rapports (%1) :</translation>
    </message>
    <message>
        <source>Tipp vom %1, %2</source>
        <translation>Grille du %1, %2</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: 2nd tirage Rang %3 · %4</source>
        <translation>Grille du %1, ligne %2 : 2nd tirage rang %3 · %4</translation>
    </message>
</context>
<context>
    <name>RepeatedNumber</name>
    <message>
        <source>Reihe %1: Zahl %2 mehrfach</source>
        <translation>Grille %1 : numéro %2 en double</translation>
    </message>
</context>
<context>
    <name>RowPrice</name>
    <message>
        <source>Preis einer Reihe</source>
        <translation>Prix d’une grille</translation>
    </message>
    <message>
        <source>Was kostet eine Reihe (Euro)?</source>
        <translation>Combien coûte une grille (en euros) ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Preis einer Reihe (zum Beispiel 2,20)</source>
        <translation>« %1 » n’est pas un prix de grille (par exemple 2,20)</translation>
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
        <translation>Chaque grille joue aussi le second tirage (depuis le 04.11.2019, 0,80 € par grille)</translation>
    </message>
    <message>
        <source>Die Statistiken der Zahlen über die Zahlen des 2nd tirage statt über die der Hauptziehung</source>
        <translation>Les statistiques des numéros sur le 2nd tirage au lieu du tirage principal</translation>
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
        <translation>2nd : rang %1 · %2</translation>
    </message>
    <message>
        <source>Preis: %1 × %2 = %3</source>
        <translation>Prix : %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Der 2nd tirage hat keine n° CHANCE: diese Statistik gibt es nur für die Hauptziehung.</source>
        <translation>Le 2nd tirage n’a pas de n° CHANCE : cette statistique n’existe que pour le tirage principal.</translation>
    </message>
    <message>
        <source>Ohne 2nd tirage gespeichert (die Datei lässt ihn leer): %1</source>
        <translation>Enregistrés sans 2nd tirage (le fichier le laisse vide) : %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>„%1“ ist keine brauchbare Adresse des Ziehungs-Servers.
%2
Es bleibt bei „%3“.</source>
        <translation>« %1 » n’est pas une adresse utilisable du serveur des tirages.
%2
L’adresse « %3 » reste en vigueur.</translation>
    </message>
    <message>
        <source>Der Ziehungsserver %1 ist nicht erreichbar: %2

Es wurden keine weiteren Ziehungen geladen.</source>
        <translation>Le serveur des tirages %1 est injoignable : %2

Aucun autre tirage n’a été chargé.</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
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
        <translation>Le numéro %1 a été saisi deux fois. Un tirage compte cinq numéros différents ; veuillez corriger la saisie.</translation>
    </message>
</context>
<context>
    <name>TQKSForm</name>
    <message>
        <source>Passwort</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>TippDatei</name>
    <message>
        <source>Die Zeile ist zu lang für eine Tippdatei.</source>
        <translation>La ligne est trop longue pour un fichier de grilles.</translation>
    </message>
    <message>
        <source>Das ist keine Tippdatei (binärer Inhalt).</source>
        <translation>Ce n’est pas un fichier de grilles (contenu binaire).</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Tippdatei.</source>
        <translation>Le fichier est trop volumineux pour un fichier de grilles.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Loto %1 %2: %3 n° %4</source>
        <translation>Loto %1 %2 : %3 n° %4</translation>
    </message>
    <message>
        <source> + 1 weitere Ziehung</source>
        <translation> + 1 autre tirage</translation>
    </message>
    <message>
        <source> + %1 weitere Ziehungen</source>
        <translation> + %1 autres tirages</translation>
    </message>
    <message>
        <source>Keine Tippdatei zu den neuen Ziehungen</source>
        <translation>Aucun fichier de grilles pour les nouveaux tirages</translation>
    </message>
    <message>
        <source>Kein Gewinn in 1 Tippdatei</source>
        <translation>Aucun gain dans 1 fichier de grilles</translation>
    </message>
    <message>
        <source>Kein Gewinn in %1 Tippdateien</source>
        <translation>Aucun gain dans %1 fichiers de grilles</translation>
    </message>
    <message>
        <source>%1 + n°</source>
        <translation>%1 + n°</translation>
    </message>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Montant inconnu</translation>
    </message>
    <message>
        <source>Reihe %1 · %2 · Rang %3 · %4</source>
        <translation>Grille %1 · %2 · rang %3 · %4</translation>
    </message>
    <message>
        <source>Reihe %1 · 2nd tirage %2 · Rang %3 · %4</source>
        <translation>Grille %1 · 2nd tirage %2 · rang %3 · %4</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>%1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Das Archiv %1 endet mit der Ziehung vom %2; der Lotteriebetreiber hat es vielleicht verlegt</source>
        <translation>L’archive %1 s’arrête au tirage du %2 ; l’opérateur de loterie l’a peut-être déplacée</translation>
    </message>
    <message>
        <source>Von dort wurde nichts gespeichert.</source>
        <translation>Rien n’en a été enregistré.</translation>
    </message>
    <message>
        <source>Loto: Aktualisierung fehlgeschlagen</source>
        <translation>Loto : échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>UpdateSchedule</name>
    <message>
        <source>Ohne systemd für den Benutzer nicht verfügbar</source>
        <translation>Indisponible sans systemd pour l’utilisateur</translation>
    </message>
    <message>
        <source>systemctl meldet: %1</source>
        <translation>systemctl signale : %1</translation>
    </message>
</context>
<context>
    <name>UpdateScheduleBox</name>
    <message>
        <source>Nach jeder Ziehung automatisch aktualisieren und benachrichtigen</source>
        <translation>Mettre à jour automatiquement après chaque tirage et avertir</translation>
    </message>
    <message>
        <source>Montag, Mittwoch und Samstag um 22:30 Uhr (Pariser Zeit) und am Morgen danach, auch wenn Numora nicht läuft</source>
        <translation>Lundi, mercredi et samedi à 22 h 30 (heure de Paris) et le lendemain matin, même quand Numora n’est pas lancé</translation>
    </message>
</context>
</TS>
