<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>ArchiveLoadProgress</name>
    <message>
        <source>Ziehungen vom Lotteriebetreiber laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancelar</translation>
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
        <translation>El informe se guardó como %1. No se encontró ningún programa para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>BacktestWinnings</name>
    <message>
        <source>Preis je Reihe: %1</source>
        <translation>Precio por fila: %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 Reihen in %2 Ziehungen =&gt; %3</source>
        <translation>Apuesta: %1 filas en %2 sorteos =&gt; %3</translation>
    </message>
    <message>
        <source>Gewinn: %1 =&gt; Rückfluss %2</source>
        <translation>Premios: %1 =&gt; retorno %2</translation>
    </message>
    <message>
        <source>Gewinnränge ohne bekannten Betrag (nicht mitgezählt): %1</source>
        <translation>Categorías premiadas sin importe conocido (no contadas): %1</translation>
    </message>
    <message>
        <source>Zufällige Reihen, gleiche Ziehungen: erwartet %1 =&gt; Rückfluss %2, 95-%-Band %3 bis %4</source>
        <translation>Filas al azar, mismos sorteos: esperado %1 =&gt; retorno %2, banda del 95 % de %3 a %4</translation>
    </message>
    <message>
        <source>Ziehungen ohne Gewinnquoten (nicht gezählt): %1</source>
        <translation>Sorteos sin premios publicados (no contados): %1</translation>
    </message>
    <message>
        <source>%1 bis %2, %3 ab %4</source>
        <translation>%1 hasta el %2, %3 desde el %4</translation>
    </message>
    <message>
        <source>Zufällige Reihen, mittlerer Spieler (Median): %1 =&gt; Rückfluss %2; der Test liegt beim %3. Perzentil zufälliger Spieler</source>
        <translation>Combinaciones al azar, jugador mediano (mediana): %1 =&gt; retorno %2; la prueba está en el percentil %3 de los jugadores al azar</translation>
    </message>
    <message>
        <source>2nd tirage ab %1: %2 Reihen je %3 =&gt; %4; Gewinn %5 (%6 des Gewinns)</source>
        <translation>2nd tirage desde el %1: %2 filas a %3 =&gt; %4; ganancia %5 (%6 de la ganancia)</translation>
    </message>
    <message>
        <source>Ziehungen ohne 2nd tirage (nicht gezählt): %1</source>
        <translation>Sorteos sin 2nd tirage (no contados): %1</translation>
    </message>
</context>
<context>
    <name>ChanceBaseline</name>
    <message>
        <source>zufällige Reihen</source>
        <translation>filas al azar</translation>
    </message>
    <message>
        <source>Zufällige Reihen erwarten:</source>
        <translation>Las filas al azar esperan:</translation>
    </message>
    <message>
        <source>%1: nichts gezählt, kein Vergleich mit zufälligen Reihen</source>
        <translation>%1: nada contado, sin comparación con filas al azar</translation>
    </message>
</context>
<context>
    <name>DamagedRecordsMessage</name>
    <message>
        <source>Die Ziehungsdatei %1 enthält einen beschädigten Datensatz (Nr. %2). Er wird übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>El archivo de sorteos %1 contiene un registro dañado (n.º %2). Se omite; se usan los demás sorteos.</translation>
    </message>
    <message>
        <source>Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze (Nr. %3). Sie werden übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>El archivo de sorteos %1 contiene %2 registros dañados (n.º %3). Se omiten; se usan los demás sorteos.</translation>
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
        <translation>Cada sorteo jugado en el sorteo siguiente:</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit früheren Ziehungen</source>
        <translation>Aciertos medios por comparación con sorteos anteriores</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit der nächsten Ziehung</source>
        <translation>Aciertos medios por comparación con el sorteo siguiente</translation>
    </message>
</context>
<context>
    <name>DrawImportDialog</name>
    <message>
        <source>Ziehungen aus Datei importieren</source>
        <translation>Importar sorteos desde archivo</translation>
    </message>
    <message>
        <source>Ziehungen (*.csv *.zip)</source>
        <translation>Sorteos (*.csv *.zip)</translation>
    </message>
</context>
<context>
    <name>DrawImportMessage</name>
    <message>
        <source>Ziehungen gelesen: %1
Neu gespeichert: %2
Bereits vorhanden: %3</source>
        <translation>Sorteos leídos: %1
Guardados de nuevo: %2
Ya existentes: %3</translation>
    </message>
    <message>
        <source>Nicht eingelesen (%1):</source>
        <translation>No importados (%1):</translation>
    </message>
    <message>
        <source>Das Einlesen wurde nach %1 von %2 Quellen abgebrochen; es wurde nichts gespeichert.</source>
        <translation>La importación se interrumpió tras %1 de %2 fuentes; no se guardó nada.</translation>
    </message>
</context>
<context>
    <name>DrawImportProgress</name>
    <message>
        <source>Ziehungen importieren</source>
        <translation>Importar sorteos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 von %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>DrawServerAddress</name>
    <message>
        <source>Ein Benutzername oder Kennwort gehört nicht in die Adresse.</source>
        <translation>Un nombre de usuario o una contraseña no deben figurar en la dirección.</translation>
    </message>
    <message>
        <source>Die IPv6-Adresse in eckigen Klammern ist ungültig.</source>
        <translation>La dirección IPv6 entre corchetes no es válida.</translation>
    </message>
    <message>
        <source>Nach der IPv6-Adresse darf nur &quot;:&quot; und der Port folgen.</source>
        <translation>Tras la dirección IPv6 solo pueden seguir &quot;:&quot; y el puerto.</translation>
    </message>
    <message>
        <source>Die Adresse nennt keinen Server.</source>
        <translation>La dirección no indica ningún servidor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein gültiger Servername.</source>
        <translation>«%1» no es un nombre de servidor válido.</translation>
    </message>
    <message>
        <source>Der Port muss eine Zahl von 1 bis 65535 sein.</source>
        <translation>El puerto debe ser un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>Die Adresse ist leer.</source>
        <translation>La dirección está vacía.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Leerzeichen, Steuerzeichen oder Umlaute enthalten.</source>
        <translation>La dirección no debe contener espacios, caracteres de control ni letras acentuadas.</translation>
    </message>
    <message>
        <source>Die Adresse muss mit http:// oder https:// beginnen.</source>
        <translation>La dirección debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Abfrage (?) und keinen Anker (#) enthalten; das Programm hängt seine eigene an.</source>
        <translation>La dirección no debe contener una consulta (?) ni un ancla (#); el programa añade la suya.</translation>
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
        <translation>El archivo ocupa %1 MB; un archivo de idioma puede ocupar como máximo %2 MB. El idioma no cambia.</translation>
    </message>
</context>
<context>
    <name>ParameterBacktest</name>
    <message>
        <source>Runde %1 von etwa %2, %3</source>
        <translation>Ronda %1 de unas %2, %3</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Reihe</source>
        <translation>Aciertos medios por fila</translation>
    </message>
</context>
<context>
    <name>PrizeTexts</name>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Importe desconocido</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>%1 €</translation>
    </message>
    <message>
        <source>Rang %1 · %2</source>
        <translation>Categoría %1 · %2</translation>
    </message>
    <message>
        <source>Gewinn des Scheins: %1</source>
        <translation>Premio del boleto: %1</translation>
    </message>
    <message>
        <source> (Gewinne ohne bekannten Betrag: %1)</source>
        <translation> (premios sin importe conocido: %1)</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: Rang %3 · %4</source>
        <translation>Apuesta del %1, fila %2: categoría %3 · %4</translation>
    </message>
    <message>
        <source>Gewinnquoten gespeichert: %1</source>
        <translation>Premios guardados: %1</translation>
    </message>
    <message>
        <source>Ohne Gewinnquoten (%1):</source>
        <translation>Sin premios (%1):</translation>
    </message>
    <message>
        <source>Tipp vom %1, %2</source>
        <translation>Apuesta del %1, %2</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: 2nd tirage Rang %3 · %4</source>
        <translation>Apuesta del %1, fila %2: 2nd tirage categoría %3 · %4</translation>
    </message>
</context>
<context>
    <name>RepeatedNumber</name>
    <message>
        <source>Reihe %1: Zahl %2 mehrfach</source>
        <translation>Combinación %1: número %2 repetido</translation>
    </message>
</context>
<context>
    <name>RowPrice</name>
    <message>
        <source>Preis einer Reihe</source>
        <translation>Precio de una fila</translation>
    </message>
    <message>
        <source>Was kostet eine Reihe (Euro)?</source>
        <translation>¿Cuánto cuesta una fila (en euros)?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Preis einer Reihe (zum Beispiel 2,20)</source>
        <translation>«%1» no es un precio de fila (por ejemplo 2,20)</translation>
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
        <translation>Cada fila juega también el segundo sorteo (desde el 04.11.2019, 0,80 € por fila)</translation>
    </message>
    <message>
        <source>Die Statistiken der Zahlen über die Zahlen des 2nd tirage statt über die der Hauptziehung</source>
        <translation>Las estadísticas de los números sobre el 2nd tirage en lugar del sorteo principal</translation>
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
        <translation>Precio: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Der 2nd tirage hat keine n° CHANCE: diese Statistik gibt es nur für die Hauptziehung.</source>
        <translation>El 2nd tirage no tiene n° CHANCE: esta estadística solo existe para el sorteo principal.</translation>
    </message>
    <message>
        <source>Ohne 2nd tirage gespeichert (die Datei lässt ihn leer): %1</source>
        <translation>Guardados sin 2nd tirage (el archivo lo deja vacío): %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>„%1“ ist keine brauchbare Adresse des Ziehungs-Servers.
%2
Es bleibt bei „%3“.</source>
        <translation>«%1» no es una dirección utilizable del servidor de sorteos.
%2
Se mantiene «%3».</translation>
    </message>
    <message>
        <source>Der Ziehungsserver %1 ist nicht erreichbar: %2

Es wurden keine weiteren Ziehungen geladen.</source>
        <translation>No se puede acceder al servidor de sorteos %1: %2

No se cargaron más sorteos.</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, línea %2: %3</translation>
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
        <translation>El número %1 se ha introducido dos veces. Un sorteo tiene cinco números distintos; corrija la entrada.</translation>
    </message>
</context>
<context>
    <name>TQKSForm</name>
    <message>
        <source>Passwort</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>TippDatei</name>
    <message>
        <source>Die Zeile ist zu lang für eine Tippdatei.</source>
        <translation>La línea es demasiado larga para un archivo de apuestas.</translation>
    </message>
    <message>
        <source>Das ist keine Tippdatei (binärer Inhalt).</source>
        <translation>Esto no es un archivo de apuestas (contenido binario).</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Tippdatei.</source>
        <translation>El archivo es demasiado grande para un archivo de apuestas.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Loto %1 %2: %3 n° %4</source>
        <translation>Loto %1 %2: %3 n° %4</translation>
    </message>
    <message>
        <source> + 1 weitere Ziehung</source>
        <translation> + 1 sorteo más</translation>
    </message>
    <message>
        <source> + %1 weitere Ziehungen</source>
        <translation> + %1 sorteos más</translation>
    </message>
    <message>
        <source>Keine Tippdatei zu den neuen Ziehungen</source>
        <translation>Ningún archivo de apuestas para los nuevos sorteos</translation>
    </message>
    <message>
        <source>Kein Gewinn in 1 Tippdatei</source>
        <translation>Ningún premio en 1 archivo de apuestas</translation>
    </message>
    <message>
        <source>Kein Gewinn in %1 Tippdateien</source>
        <translation>Ningún premio en %1 archivos de apuestas</translation>
    </message>
    <message>
        <source>%1 + n°</source>
        <translation>%1 + n°</translation>
    </message>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Importe desconocido</translation>
    </message>
    <message>
        <source>Reihe %1 · %2 · Rang %3 · %4</source>
        <translation>Fila %1 · %2 · categoría %3 · %4</translation>
    </message>
    <message>
        <source>Reihe %1 · 2nd tirage %2 · Rang %3 · %4</source>
        <translation>Fila %1 · 2nd tirage %2 · categoría %3 · %4</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Das Archiv %1 endet mit der Ziehung vom %2; der Lotteriebetreiber hat es vielleicht verlegt</source>
        <translation>El archivo %1 termina con el sorteo del %2; el operador de la lotería quizá lo ha trasladado</translation>
    </message>
    <message>
        <source>Von dort wurde nichts gespeichert.</source>
        <translation>No se guardó nada de allí.</translation>
    </message>
    <message>
        <source>Loto: Aktualisierung fehlgeschlagen</source>
        <translation>Loto: la actualización falló</translation>
    </message>
</context>
<context>
    <name>UpdateSchedule</name>
    <message>
        <source>Ohne systemd für den Benutzer nicht verfügbar</source>
        <translation>No disponible sin systemd para el usuario</translation>
    </message>
    <message>
        <source>systemctl meldet: %1</source>
        <translation>systemctl informa: %1</translation>
    </message>
</context>
<context>
    <name>UpdateScheduleBox</name>
    <message>
        <source>Nach jeder Ziehung automatisch aktualisieren und benachrichtigen</source>
        <translation>Actualizar automáticamente después de cada sorteo y avisar</translation>
    </message>
    <message>
        <source>Montag, Mittwoch und Samstag um 22:30 Uhr (Pariser Zeit) und am Morgen danach, auch wenn Numora nicht läuft</source>
        <translation>Lunes, miércoles y sábado a las 22:30 (hora de París) y la mañana siguiente, aunque Numora no esté abierto</translation>
    </message>
</context>
</TS>
