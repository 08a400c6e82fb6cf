<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>A chess clock for two players sharing one computer.
Qt&apos;s own options, such as -display, -platform and -style, are accepted too.</source>
        <translation>Eine Schachuhr für zwei Spieler an einem gemeinsamen Computer.
Auch Qts eigene Optionen wie -display, -platform und -style werden angenommen.</translation>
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
    <name>tikora::SpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Verringern</translation>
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
