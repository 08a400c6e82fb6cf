<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>A side and the time on its clock, as the read-out shows it, or as a warning of low time says it: &quot;White, 00:20:00 left&quot;, &quot;Black, 30 seconds left&quot;.</extracomment>
        <translation>%1, reste %2</translation>
    </message>
    <message>
        <source>%1, running</source>
        <extracomment>A clock panel&apos;s name, when that side&apos;s clock runs.</extracomment>
        <translation>%1, en marche</translation>
    </message>
    <message>
        <source>%1, paused</source>
        <extracomment>A clock panel&apos;s name, when that side&apos;s clock is paused.</extracomment>
        <translation>%1, en pause</translation>
    </message>
    <message>
        <source>%1, to move</source>
        <extracomment>A clock panel&apos;s name, the side to move while the game is stopped.</extracomment>
        <translation>%1, au trait</translation>
    </message>
    <message>
        <source>%1&apos;s time used</source>
        <extracomment>The gauge of the share of its time a side has used.</extracomment>
        <translation>%1, temps consommé</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <extracomment>Said first at every switch, at blitz pace: keep it short, the side early.</extracomment>
        <translation>Aux %1</translation>
    </message>
    <message>
        <source>Tikora, paused</source>
        <translation>Tikora, en pause</translation>
    </message>
    <message>
        <source>Tikora, stopped</source>
        <translation>Tikora, à l’arrêt</translation>
    </message>
    <message>
        <source>Tikora, any key hands the move to %1</source>
        <extracomment>The window&apos;s name while a clock runs: any key now hands the move to that side.</extracomment>
        <translation>Tikora, toute touche donne le trait aux %1</translation>
    </message>
    <message>
        <source>While a clock runs, every key that types a character, Enter and Space among them, hands the move to the other player. %1 says the times, %2 pauses and continues, %3 says these keys. From the window, Shift+Tab goes to the buttons.</source>
        <extracomment>%1, %2 and %3 are the keys&apos; names: F2, F3, F1.</extracomment>
        <translation>Pendant qu’une pendule tourne, toute touche qui écrit un caractère, Entrée et Espace compris, passe le trait à l’autre joueur. %1 dit les temps, %2 met en pause et reprend, %3 dit ces touches. Depuis la fenêtre, Maj+Tab mène aux boutons.</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>White %1, Black %2</source>
        <extracomment>Both clocks&apos; times, spoken: &quot;White 19 minutes 58 seconds, Black 20 minutes&quot;.</extracomment>
        <translation>Blancs %1, Noirs %2</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, both clocks get %2</source>
        <extracomment>%1 is the side to move (&quot;White to move&quot;), %2 the time both clocks are given.</extracomment>
        <translation>%1, chaque camp reçoit %2</translation>
    </message>
    <message>
        <source>Started, %1 to move</source>
        <extracomment>%1 is the side to move.</extracomment>
        <translation>Démarrage, aux %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continued, %1 to move</source>
        <extracomment>%1 is the side to move.</extracomment>
        <translation>Reprise, aux %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>%1&apos;s time ran out.</source>
        <extracomment>Read with the time-out box, whose own text does not say whose time it was.</extracomment>
        <translation>%1&#xa0;: temps écoulé.</translation>
    </message>
</context>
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
    <name>ClockSettings</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number for %2 in %3; %4 stays %5</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide pour %2 dans %3&#xa0;; %4 reste %5</translation>
    </message>
    <message>
        <source>the time control was not saved: there is no folder for %1 (%2)</source>
        <translation>la cadence n’a pas été enregistrée&#xa0;: il n’y a pas de dossier pour %1 (%2)</translation>
    </message>
    <message>
        <source>the time control was not saved in %1: %2</source>
        <translation>la cadence n’a pas été enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its folder could not be made: </source>
        <translation>le dossier n’a pas pu être créé&#xa0;: </translation>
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
    <message>
        <source>A chess clock for two players sharing one computer.
While a clock runs, any key that types a character hands the move over.
F3 pauses and continues; with a screen reader, F1 says the keys and F2 the times.
From the window, Shift+Tab goes to the buttons.
Qt&apos;s own options, such as -display, -platform and -style, are accepted too.</source>
        <translation>Une pendule d’échecs pour deux joueurs sur un même ordinateur.
Pendant qu’une pendule tourne, toute touche qui écrit un caractère passe le trait.
F3 met en pause et reprend&#xa0;; avec un lecteur d’écran, F1 dit les touches et F2 les temps.
Depuis la fenêtre, Maj+Tab mène aux boutons.
Les options propres à Qt, comme -display, -platform et -style, sont aussi acceptées.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The path holds no regular file that the clock may read</source>
        <translation>Le chemin ne mène à aucun fichier ordinaire que la pendule puisse lire</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, of which only the start is read</source>
        <translation>Le fichier dépasse %1 octets, dont seul le début est lu</translation>
    </message>
    <message>
        <source>A name or value cannot stand on one line as itself</source>
        <translation>Un nom ou une valeur ne peut tenir tel quel sur une ligne</translation>
    </message>
    <message>
        <source>The file would grow past %1 bytes</source>
        <translation>Le fichier dépasserait %1 octets</translation>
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
    <name>SettingsPlace</name>
    <message>
        <source>the local application data folder is not known</source>
        <translation>le dossier des données locales des applications est inconnu</translation>
    </message>
    <message>
        <source>XDG_CONFIG_HOME is not valid UTF-8</source>
        <translation>XDG_CONFIG_HOME n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>HOME is not set to a folder below the filesystem&apos;s root</source>
        <translation>HOME ne désigne aucun dossier sous la racine du système de fichiers</translation>
    </message>
    <message>
        <source>HOME is not valid UTF-8</source>
        <translation>HOME n’est pas de l’UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>TimeControl</name>
    <message>
        <source>the start time</source>
        <translation>le temps initial</translation>
    </message>
    <message>
        <source>the added time</source>
        <translation>le temps ajouté</translation>
    </message>
    <message>
        <source>the move count</source>
        <translation>le nombre de coups</translation>
    </message>
    <message>
        <source>the increment</source>
        <translation>l’incrément</translation>
    </message>
    <message>
        <source>the added-time option</source>
        <translation>l’option du temps ajouté</translation>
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
