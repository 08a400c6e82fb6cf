<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>A side and the time on its clock, as the read-out shows it, or as a warning of low time says it: &quot;White, 00:20:00 left&quot;, &quot;Black, 30 seconds left&quot;.</extracomment>
        <translation>%1, noch %2</translation>
    </message>
    <message>
        <source>%1, running</source>
        <extracomment>A clock panel&apos;s name, when that side&apos;s clock runs.</extracomment>
        <translation>%1, läuft</translation>
    </message>
    <message>
        <source>%1, paused</source>
        <extracomment>A clock panel&apos;s name, when that side&apos;s clock is paused.</extracomment>
        <translation>%1, pausiert</translation>
    </message>
    <message>
        <source>%1, to move</source>
        <extracomment>A clock panel&apos;s name, the side to move while the game is stopped.</extracomment>
        <translation>%1, am Zug</translation>
    </message>
    <message>
        <source>%1&apos;s time used</source>
        <extracomment>The gauge of the share of its time a side has used.</extracomment>
        <translation>%1, verbrauchte Zeit</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <extracomment>Said first at every switch, at blitz pace: keep it short, the side early.</extracomment>
        <translation>%1 am Zug</translation>
    </message>
    <message>
        <source>Tikora, paused</source>
        <translation>Tikora, pausiert</translation>
    </message>
    <message>
        <source>Tikora, stopped</source>
        <translation>Tikora, gestoppt</translation>
    </message>
    <message>
        <source>Tikora, any key hands the move to %1</source>
        <extracomment>The window&apos;s name while a clock runs: any key now hands the move to that side.</extracomment>
        <translation>Tikora, jede Taste gibt %1 den Zug</translation>
    </message>
    <message>
        <source>While a clock runs, every key that types a character, Enter and Space among them, hands the move to the other player. %1 says the times, %2 pauses and continues, %3 says these keys. From the window, Shift+Tab goes to the buttons.</source>
        <extracomment>%1, %2 and %3 are the keys&apos; names: F2, F3, F1.</extracomment>
        <translation>Solange eine Uhr läuft, gibt jede Taste, die ein Zeichen schreibt, auch die Eingabetaste und die Leertaste, den Zug an den anderen Spieler ab. %1 sagt die Zeiten, %2 pausiert und setzt fort, %3 sagt diese Tasten. Vom Fenster aus führt Umschalt+Tab zu den Schaltflächen.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>White %1, Black %2</source>
        <extracomment>Both clocks&apos; times, spoken: &quot;White 19 minutes 58 seconds, Black 20 minutes&quot;.</extracomment>
        <translation>Weiß %1, Schwarz %2</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, both clocks get %2</source>
        <extracomment>%1 is the side to move (&quot;White to move&quot;), %2 the time both clocks are given.</extracomment>
        <translation>%1, beide Uhren bekommen %2</translation>
    </message>
    <message>
        <source>Started, %1 to move</source>
        <extracomment>%1 is the side to move.</extracomment>
        <translation>Gestartet, %1 am Zug</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Continued, %1 to move</source>
        <extracomment>%1 is the side to move.</extracomment>
        <translation>Fortgesetzt, %1 am Zug</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>%1&apos;s time ran out.</source>
        <extracomment>Read with the time-out box, whose own text does not say whose time it was.</extracomment>
        <translation>%1: Zeit abgelaufen.</translation>
    </message>
</context>
<context>
    <name>ClockDisplay</name>
    <message>
        <source>Black To Play</source>
        <translation>Schwarz zieht</translation>
    </message>
    <message>
        <source>White To Play</source>
        <translation>Weiß zieht</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClockSettings</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number for %2 in %3; %4 stays %5</source>
        <translation>„%1“ ist keine gültige ganze Zahl für %2 in %3; %4 bleibt %5</translation>
    </message>
    <message>
        <source>the time control was not saved: there is no folder for %1 (%2)</source>
        <translation>die Zeitkontrolle wurde nicht gespeichert: es gibt keinen Ordner für %1 (%2)</translation>
    </message>
    <message>
        <source>the time control was not saved in %1: %2</source>
        <translation>die Zeitkontrolle wurde nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>its folder could not be made: </source>
        <translation>der Ordner ließ sich nicht anlegen: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>A chess clock for two players sharing one computer.
While a clock runs, any key that types a character hands the move over.
F3 pauses and continues; with a screen reader, F1 says the keys and F2 the times.
From the window, Shift+Tab goes to the buttons.
Qt&apos;s own options, such as -display, -platform and -style, are accepted too.</source>
        <translation>Eine Schachuhr für zwei Spieler an einem gemeinsamen Computer.
Solange eine Uhr läuft, gibt jede Taste, die ein Zeichen schreibt, den Zug ab.
F3 pausiert und setzt fort; mit einem Bildschirmleser sagt F1 die Tasten und F2 die Zeiten.
Vom Fenster aus führt Umschalt+Tab zu den Schaltflächen.
Auch Qts eigene Optionen wie -display, -platform und -style werden angenommen.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The path holds no regular file that the clock may read</source>
        <translation>Unter dem Pfad liegt keine reguläre Datei, die die Uhr lesen darf</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, of which only the start is read</source>
        <translation>Die Datei ist größer als %1 Bytes, von denen nur der Anfang gelesen wird</translation>
    </message>
    <message>
        <source>A name or value cannot stand on one line as itself</source>
        <translation>Ein Name oder Wert kann nicht unverändert auf einer Zeile stehen</translation>
    </message>
    <message>
        <source>The file would grow past %1 bytes</source>
        <translation>Die Datei würde größer als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Time&apos;s Out !</source>
        <translation>Zeit abgelaufen!</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Schachuhr</translation>
    </message>
</context>
<context>
    <name>SettingsPlace</name>
    <message>
        <source>the local application data folder is not known</source>
        <translation>der Ordner der lokalen Anwendungsdaten ist unbekannt</translation>
    </message>
    <message>
        <source>XDG_CONFIG_HOME is not valid UTF-8</source>
        <translation>XDG_CONFIG_HOME ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>HOME is not set to a folder below the filesystem&apos;s root</source>
        <translation>HOME nennt keinen Ordner unterhalb der Wurzel des Dateisystems</translation>
    </message>
    <message>
        <source>HOME is not valid UTF-8</source>
        <translation>HOME ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>TimeControl</name>
    <message>
        <source>the start time</source>
        <translation>die Bedenkzeit</translation>
    </message>
    <message>
        <source>the added time</source>
        <translation>die Zusatzzeit</translation>
    </message>
    <message>
        <source>the move count</source>
        <translation>die Zugzahl</translation>
    </message>
    <message>
        <source>the increment</source>
        <translation>die Zeit pro Zug</translation>
    </message>
    <message>
        <source>the added-time option</source>
        <translation>die Zusatzzeit-Option</translation>
    </message>
</context>
<context>
    <name>tikora::TForm1</name>
    <message>
        <source>Tikora</source>
        <translation>Tikora</translation>
    </message>
    <message>
        <source>First X moves</source>
        <translation>Erste X Züge</translation>
    </message>
    <message>
        <source>Start Time (mn) :</source>
        <translation>Bedenkzeit (min):</translation>
    </message>
    <message>
        <source>Per move (s) :</source>
        <translation>Pro Zug (s):</translation>
    </message>
    <message>
        <source>After X moves</source>
        <translation>Nach X Zügen</translation>
    </message>
    <message>
        <source>Added time (mn) : </source>
        <translation>Zusatzzeit (min): </translation>
    </message>
    <message>
        <source>After (moves) :</source>
        <translation>Nach (Zügen):</translation>
    </message>
    <message>
        <source>Use this option</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
