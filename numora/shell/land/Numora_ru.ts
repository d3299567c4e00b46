<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>ArchiveLoadProgress</name>
    <message>
        <source>Ziehungen vom Lotteriebetreiber laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Отмена</translation>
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
        <translation>Отчёт сохранён как %1. Программа для его просмотра не найдена.</translation>
    </message>
</context>
<context>
    <name>BacktestWinnings</name>
    <message>
        <source>Preis je Reihe: %1</source>
        <translation>Цена одного ряда: %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 Reihen in %2 Ziehungen =&gt; %3</source>
        <translation>Ставка: %1 рядов в %2 тиражах =&gt; %3</translation>
    </message>
    <message>
        <source>Gewinn: %1 =&gt; Rückfluss %2</source>
        <translation>Выигрыш: %1 =&gt; возврат %2</translation>
    </message>
    <message>
        <source>Gewinnränge ohne bekannten Betrag (nicht mitgezählt): %1</source>
        <translation>Выигрышные разряды без известной суммы (не учтены): %1</translation>
    </message>
    <message>
        <source>Zufällige Reihen, gleiche Ziehungen: erwartet %1 =&gt; Rückfluss %2, 95-%-Band %3 bis %4</source>
        <translation>Случайные ряды, те же тиражи: ожидается %1 =&gt; возврат %2, 95-% интервал от %3 до %4</translation>
    </message>
    <message>
        <source>Ziehungen ohne Gewinnquoten (nicht gezählt): %1</source>
        <translation>Тиражи без выплат (не учтены): %1</translation>
    </message>
    <message>
        <source>%1 bis %2, %3 ab %4</source>
        <translation>%1 до %2, %3 с %4</translation>
    </message>
    <message>
        <source>Zufällige Reihen, mittlerer Spieler (Median): %1 =&gt; Rückfluss %2; der Test liegt beim %3. Perzentil zufälliger Spieler</source>
        <translation>Случайные ряды, средний игрок (медиана): %1 =&gt; возврат %2; тест находится на %3-м процентиле случайных игроков</translation>
    </message>
    <message>
        <source>2nd tirage ab %1: %2 Reihen je %3 =&gt; %4; Gewinn %5 (%6 des Gewinns)</source>
        <translation>2nd tirage с %1: %2 ряд. по %3 =&gt; %4; выигрыш %5 (%6 выигрыша)</translation>
    </message>
    <message>
        <source>Ziehungen ohne 2nd tirage (nicht gezählt): %1</source>
        <translation>Тиражи без 2nd tirage (не учтены): %1</translation>
    </message>
</context>
<context>
    <name>ChanceBaseline</name>
    <message>
        <source>zufällige Reihen</source>
        <translation>случайные ряды</translation>
    </message>
    <message>
        <source>Zufällige Reihen erwarten:</source>
        <translation>Случайные ряды ожидают:</translation>
    </message>
    <message>
        <source>%1: nichts gezählt, kein Vergleich mit zufälligen Reihen</source>
        <translation>%1: ничего не подсчитано, сравнения со случайными рядами нет</translation>
    </message>
</context>
<context>
    <name>DamagedRecordsMessage</name>
    <message>
        <source>Die Ziehungsdatei %1 enthält einen beschädigten Datensatz (Nr. %2). Er wird übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>Файл тиражей %1 содержит повреждённую запись (№ %2). Она пропускается; остальные тиражи используются.</translation>
    </message>
    <message>
        <source>Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze (Nr. %3). Sie werden übergangen; die übrigen Ziehungen werden verwendet.</source>
        <translation>Файл тиражей %1 содержит повреждённые записи: %2 (№ %3). Они пропускаются; остальные тиражи используются.</translation>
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
        <translation>Каждый тираж сыгран в следующем тираже:</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit früheren Ziehungen</source>
        <translation>Среднее число совпадений на сравнение с прежними тиражами</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Vergleich mit der nächsten Ziehung</source>
        <translation>Среднее число совпадений на сравнение со следующим тиражом</translation>
    </message>
</context>
<context>
    <name>DrawImportDialog</name>
    <message>
        <source>Ziehungen aus Datei importieren</source>
        <translation>Импорт тиражей из файла</translation>
    </message>
    <message>
        <source>Ziehungen (*.csv *.zip)</source>
        <translation>Тиражи (*.csv *.zip)</translation>
    </message>
</context>
<context>
    <name>DrawImportMessage</name>
    <message>
        <source>Ziehungen gelesen: %1
Neu gespeichert: %2
Bereits vorhanden: %3</source>
        <translation>Прочитано тиражей: %1
Сохранено новых: %2
Уже имелось: %3</translation>
    </message>
    <message>
        <source>Nicht eingelesen (%1):</source>
        <translation>Не импортировано (%1):</translation>
    </message>
    <message>
        <source>Das Einlesen wurde nach %1 von %2 Quellen abgebrochen; es wurde nichts gespeichert.</source>
        <translation>Импорт прерван после %1 из %2 источников; ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>DrawImportProgress</name>
    <message>
        <source>Ziehungen importieren</source>
        <translation>Импорт тиражей</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 von %2: %3</source>
        <translation>%1 из %2: %3</translation>
    </message>
</context>
<context>
    <name>DrawServerAddress</name>
    <message>
        <source>Ein Benutzername oder Kennwort gehört nicht in die Adresse.</source>
        <translation>Имени пользователя или пароля в адресе быть не должно.</translation>
    </message>
    <message>
        <source>Die IPv6-Adresse in eckigen Klammern ist ungültig.</source>
        <translation>IPv6-адрес в квадратных скобках недействителен.</translation>
    </message>
    <message>
        <source>Nach der IPv6-Adresse darf nur &quot;:&quot; und der Port folgen.</source>
        <translation>После IPv6-адреса могут следовать только «:» и порт.</translation>
    </message>
    <message>
        <source>Die Adresse nennt keinen Server.</source>
        <translation>В адресе не указан сервер.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein gültiger Servername.</source>
        <translation>«%1» — недопустимое имя сервера.</translation>
    </message>
    <message>
        <source>Der Port muss eine Zahl von 1 bis 65535 sein.</source>
        <translation>Порт должен быть числом от 1 до 65535.</translation>
    </message>
    <message>
        <source>Die Adresse ist leer.</source>
        <translation>Адрес пуст.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Leerzeichen, Steuerzeichen oder Umlaute enthalten.</source>
        <translation>Адрес не должен содержать пробелов, управляющих символов или букв с диакритикой.</translation>
    </message>
    <message>
        <source>Die Adresse muss mit http:// oder https:// beginnen.</source>
        <translation>Адрес должен начинаться с http:// или https://.</translation>
    </message>
    <message>
        <source>Die Adresse darf keine Abfrage (?) und keinen Anker (#) enthalten; das Programm hängt seine eigene an.</source>
        <translation>Адрес не должен содержать запрос (?) или якорь (#); программа добавляет свой.</translation>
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
        <translation>Размер файла %1 МБ; файл языка может занимать не более %2 МБ. Язык остаётся прежним.</translation>
    </message>
</context>
<context>
    <name>ParameterBacktest</name>
    <message>
        <source>Runde %1 von etwa %2, %3</source>
        <translation>Раунд %1 из примерно %2, %3</translation>
    </message>
    <message>
        <source>Mittlere Treffer je Reihe</source>
        <translation>Среднее число совпадений на ряд</translation>
    </message>
</context>
<context>
    <name>PrizeTexts</name>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Сумма неизвестна</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>%1 €</translation>
    </message>
    <message>
        <source>Rang %1 · %2</source>
        <translation>Разряд %1 · %2</translation>
    </message>
    <message>
        <source>Gewinn des Scheins: %1</source>
        <translation>Выигрыш по билету: %1</translation>
    </message>
    <message>
        <source> (Gewinne ohne bekannten Betrag: %1)</source>
        <translation> (выигрыши с неизвестной суммой: %1)</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: Rang %3 · %4</source>
        <translation>Ставка от %1, ряд %2: разряд %3 · %4</translation>
    </message>
    <message>
        <source>Gewinnquoten gespeichert: %1</source>
        <translation>Сохранено выплат: %1</translation>
    </message>
    <message>
        <source>Ohne Gewinnquoten (%1):</source>
        <translation>Без выплат (%1):</translation>
    </message>
    <message>
        <source>Tipp vom %1, %2</source>
        <translation>Ставка от %1, %2</translation>
    </message>
    <message>
        <source>Tipp vom %1, Reihe %2: 2nd tirage Rang %3 · %4</source>
        <translation>Ставка от %1, ряд %2: 2nd tirage разряд %3 · %4</translation>
    </message>
</context>
<context>
    <name>RepeatedNumber</name>
    <message>
        <source>Reihe %1: Zahl %2 mehrfach</source>
        <translation>Ряд %1: число %2 повторяется</translation>
    </message>
</context>
<context>
    <name>RowPrice</name>
    <message>
        <source>Preis einer Reihe</source>
        <translation>Цена одного ряда</translation>
    </message>
    <message>
        <source>Was kostet eine Reihe (Euro)?</source>
        <translation>Сколько стоит один ряд (в евро)?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Preis einer Reihe (zum Beispiel 2,20)</source>
        <translation>«%1» — не цена ряда (например, 2,20)</translation>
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
        <translation>Каждый ряд играет и во втором тираже (с 04.11.2019, 0,80 € за ряд)</translation>
    </message>
    <message>
        <source>Die Statistiken der Zahlen über die Zahlen des 2nd tirage statt über die der Hauptziehung</source>
        <translation>Статистика чисел по 2nd tirage вместо основного тиража</translation>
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
        <translation>2nd: разряд %1 · %2</translation>
    </message>
    <message>
        <source>Preis: %1 × %2 = %3</source>
        <translation>Цена: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Der 2nd tirage hat keine n° CHANCE: diese Statistik gibt es nur für die Hauptziehung.</source>
        <translation>У 2nd tirage нет n° CHANCE: эта статистика есть только для основного тиража.</translation>
    </message>
    <message>
        <source>Ohne 2nd tirage gespeichert (die Datei lässt ihn leer): %1</source>
        <translation>Сохранены без 2nd tirage (файл оставляет его пустым): %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>„%1“ ist keine brauchbare Adresse des Ziehungs-Servers.
%2
Es bleibt bei „%3“.</source>
        <translation>«%1» — непригодный адрес сервера тиражей.
%2
Остаётся «%3».</translation>
    </message>
    <message>
        <source>Der Ziehungsserver %1 ist nicht erreichbar: %2

Es wurden keine weiteren Ziehungen geladen.</source>
        <translation>Сервер тиражей %1 недоступен: %2

Другие тиражи не загружены.</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, строка %2: %3</translation>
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
        <translation>Число %1 введено дважды. В тираже пять разных чисел; исправьте, пожалуйста, ввод.</translation>
    </message>
</context>
<context>
    <name>TQKSForm</name>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>TippDatei</name>
    <message>
        <source>Die Zeile ist zu lang für eine Tippdatei.</source>
        <translation>Строка слишком длинна для файла ставок.</translation>
    </message>
    <message>
        <source>Das ist keine Tippdatei (binärer Inhalt).</source>
        <translation>Это не файл ставок (двоичное содержимое).</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Tippdatei.</source>
        <translation>Файл слишком велик для файла ставок.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Loto %1 %2: %3 n° %4</source>
        <translation>Loto %1 %2: %3 n° %4</translation>
    </message>
    <message>
        <source> + 1 weitere Ziehung</source>
        <translation> + ещё 1 тираж</translation>
    </message>
    <message>
        <source> + %1 weitere Ziehungen</source>
        <translation> + ещё тиражей: %1</translation>
    </message>
    <message>
        <source>Keine Tippdatei zu den neuen Ziehungen</source>
        <translation>Нет файлов ставок для новых тиражей</translation>
    </message>
    <message>
        <source>Kein Gewinn in 1 Tippdatei</source>
        <translation>Нет выигрыша в 1 файле ставок</translation>
    </message>
    <message>
        <source>Kein Gewinn in %1 Tippdateien</source>
        <translation>Нет выигрыша в файлах ставок: %1</translation>
    </message>
    <message>
        <source>%1 + n°</source>
        <translation>%1 + n°</translation>
    </message>
    <message>
        <source>Betrag unbekannt</source>
        <translation>Сумма неизвестна</translation>
    </message>
    <message>
        <source>Reihe %1 · %2 · Rang %3 · %4</source>
        <translation>Ряд %1 · %2 · разряд %3 · %4</translation>
    </message>
    <message>
        <source>Reihe %1 · 2nd tirage %2 · Rang %3 · %4</source>
        <translation>Ряд %1 · 2nd tirage %2 · разряд %3 · %4</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Das Archiv %1 endet mit der Ziehung vom %2; der Lotteriebetreiber hat es vielleicht verlegt</source>
        <translation>Архив %1 заканчивается тиражом от %2; возможно, оператор лотереи его перенёс</translation>
    </message>
    <message>
        <source>Von dort wurde nichts gespeichert.</source>
        <translation>Оттуда ничего не сохранено.</translation>
    </message>
    <message>
        <source>Loto: Aktualisierung fehlgeschlagen</source>
        <translation>Loto: обновление не удалось</translation>
    </message>
</context>
<context>
    <name>UpdateSchedule</name>
    <message>
        <source>Ohne systemd für den Benutzer nicht verfügbar</source>
        <translation>Недоступно без systemd для пользователя</translation>
    </message>
    <message>
        <source>systemctl meldet: %1</source>
        <translation>systemctl сообщает: %1</translation>
    </message>
</context>
<context>
    <name>UpdateScheduleBox</name>
    <message>
        <source>Nach jeder Ziehung automatisch aktualisieren und benachrichtigen</source>
        <translation>Обновлять автоматически после каждого тиража и уведомлять</translation>
    </message>
    <message>
        <source>Montag, Mittwoch und Samstag um 22:30 Uhr (Pariser Zeit) und am Morgen danach, auch wenn Numora nicht läuft</source>
        <translation>В понедельник, среду и субботу в 22:30 (по парижскому времени) и на следующее утро, даже если Numora не запущена</translation>
    </message>
</context>
</TS>
