<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ClockDisplay</name>
    <message>
        <source>Black To Play</source>
        <translation>Aux Noirs</translation>
    </message>
    <message>
        <source>White To Play</source>
        <translation>Aux Blancs</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>A chess clock for two players sharing one computer.
Qt&apos;s own options, such as -display, -platform and -style, are accepted too.</source>
        <translation>Une pendule d’échecs pour deux joueurs sur un même ordinateur.
Les options propres à Qt, comme -display, -platform et -style, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d’écriture</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Time&apos;s Out !</source>
        <translation>Temps écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Pendule</translation>
    </message>
</context>
<context>
    <name>tikora::SpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuer</translation>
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
        <translation>X premiers coups</translation>
    </message>
    <message>
        <source>Start Time (mn) :</source>
        <translation>Temps (min)&#xa0;:</translation>
    </message>
    <message>
        <source>Per move (s) :</source>
        <translation>Par coup (s)&#xa0;:</translation>
    </message>
    <message>
        <source>After X moves</source>
        <translation>Après X coups</translation>
    </message>
    <message>
        <source>Added time (mn) : </source>
        <translation>Ajout (min)&#xa0;: </translation>
    </message>
    <message>
        <source>After (moves) :</source>
        <translation>Au coup&#xa0;:</translation>
    </message>
    <message>
        <source>Use this option</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
</context>
</TS>
