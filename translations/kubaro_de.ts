<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Advice</name>
    <message>
        <source>keep the ringed dice and roll again</source>
        <translation>die eingekreisten Würfel halten und noch einmal würfeln</translation>
    </message>
    <message>
        <source>roll all five again</source>
        <translation>alle fünf noch einmal würfeln</translation>
    </message>
    <message>
        <source>score %1 now</source>
        <translation>jetzt %1 werten</translation>
    </message>
    <message>
        <source>about %1 at the end (an estimate)</source>
        <translation>am Ende etwa %1 (geschätzt)</translation>
    </message>
    <message>
        <source>%1 expected at the end</source>
        <translation>am Ende %1 erwartet</translation>
    </message>
    <message>
        <source>Advice: %1; %2.</source>
        <translation>Rat: %1; %2.</translation>
    </message>
    <message>
        <source>Advice: still working out the best play, a moment...</source>
        <translation>Rat: Das beste Spiel wird noch berechnet, einen Moment...</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Spiel auswerten</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lies mich</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Keep or release the top left die</source>
        <translation>Würfel oben links halten oder freigeben</translation>
    </message>
    <message>
        <source>Keep or release the top right die</source>
        <translation>Würfel oben rechts halten oder freigeben</translation>
    </message>
    <message>
        <source>Keep or release the middle die</source>
        <translation>Mittleren Würfel halten oder freigeben</translation>
    </message>
    <message>
        <source>Keep or release the bottom left die</source>
        <translation>Würfel unten links halten oder freigeben</translation>
    </message>
    <message>
        <source>Keep or release the bottom right die</source>
        <translation>Würfel unten rechts halten oder freigeben</translation>
    </message>
    <message>
        <source>Score the category, or keep the die, that has the focus</source>
        <translation>Die Kategorie mit dem Fokus werten oder den Würfel mit dem Fokus halten</translation>
    </message>
    <message>
        <source>Next die or category</source>
        <translation>Nächster Würfel oder nächste Kategorie</translation>
    </message>
    <message>
        <source>Previous die or category</source>
        <translation>Voriger Würfel oder vorige Kategorie</translation>
    </message>
    <message>
        <source>Next category (or die)</source>
        <translation>Nächste Kategorie (oder Würfel)</translation>
    </message>
    <message>
        <source>Previous category (or die)</source>
        <translation>Vorige Kategorie (oder Würfel)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Unfinished games</source>
        <translation>Nicht beendete Spiele</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>KubaroArt</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Kubaro!</source>
        <translation>Kubaro!</translation>
    </message>
    <message>
        <source>Triple!</source>
        <translation>Dreifach!</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>.</source>
        <extracomment>The decimal point of figures such as 232.5; German writes a comma.</extracomment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export games</source>
        <translation>Spiele exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter the high-score password:</source>
        <translation>Passwort der Bestenliste eingeben:</translation>
    </message>
    <message>
        <source>Triple Kubaro!</source>
        <translation>Dreifach-Kubaro!</translation>
    </message>
    <message>
        <source>Regular Kubaro!</source>
        <translation>Normales Kubaro!</translation>
    </message>
    <message>
        <source>A game was left unfinished:
%1.

Go on with it?</source>
        <translation>Ein Spiel wurde nicht zu Ende gespielt:
%1.

Weiterspielen?</translation>
    </message>
    <message>
        <source>Start this game over?</source>
        <translation>Dieses Spiel neu beginnen?</translation>
    </message>
    <message>
        <source>Leave this game for a new one?</source>
        <translation>Dieses Spiel für ein neues verlassen?</translation>
    </message>
    <message>
        <source>Quit in the middle of the game?</source>
        <translation>Mitten im Spiel beenden?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Put it aside</source>
        <translation>Beiseitelegen</translation>
    </message>
    <message>
        <source>%1
The scores so far: %2</source>
        <translation>%1
Der Punktestand bisher: %2</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>This game is not being saved: %1. It will be saved again once the settings file can be written.</source>
        <translation>Dieses Spiel wird nicht gespeichert: %1. Es wird wieder gespeichert, sobald die Einstellungsdatei beschrieben werden kann.</translation>
    </message>
    <message>
        <source>Another copy of Kubaro is running. Each copy keeps its own game in progress; File, Unfinished games lists the games no copy plays.</source>
        <translation>Kubaro läuft bereits in einem anderen Fenster. Jedes behält sein eigenes laufendes Spiel; Datei, Nicht beendete Spiele zeigt die Spiele, die keines spielt.</translation>
    </message>
    <message>
        <source>A game was left unfinished, but it cannot be restored: %1.
It is kept aside: File, Unfinished games lists it.</source>
        <translation>Ein Spiel wurde nicht zu Ende gespielt, lässt sich aber nicht wiederherstellen: %1.
Es wird aufbewahrt: Datei, Nicht beendete Spiele zeigt es.</translation>
    </message>
    <message>
        <source>%1 with %2, and %3 up next</source>
        <translation>%1 mit %2, als Nächstes ist %3 dran</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>Kubaro! Homepage</source>
        <translation>Kubaro!-Homepage</translation>
    </message>
    <message>
        <source>by Hollowmere Games</source>
        <translation>von Hollowmere Games</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TGameQuit</name>
    <message>
        <source>The computer played too: only people make the Top Ten.</source>
        <translation>Der Computer hat mitgespielt: In die Bestenliste kommen nur Menschen.</translation>
    </message>
    <message>
        <source>See how you played</source>
        <translation>So hast du gespielt</translation>
    </message>
    <message>
        <source>Game Over, Loser!</source>
        <translation>Spielende, Verlierer!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spielende!</translation>
    </message>
    <message>
        <source>It was destined to end this way...</source>
        <translation>Es sollte wohl so enden...</translation>
    </message>
    <message>
        <source>Click here to get on with the game!</source>
        <translation>Hier klicken und weiter geht’s!</translation>
    </message>
</context>
<context>
    <name>TGameReview</name>
    <message>
        <source>Game review</source>
        <translation>Spielauswertung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The strategy table was not ready when this game was played, so its choices were not weighed.</source>
        <translation>Die Strategietabelle war während dieses Spiels nicht bereit, daher wurden die Entscheidungen nicht bewertet.</translation>
    </message>
    <message>
        <source>Triple figures are estimates: the best-known play&apos;s own reckoning of the sheet, not exact values.</source>
        <translation>Dreifach-Werte sind Schätzungen: die eigene Rechnung des besten bekannten Spiels, keine genauen Werte.</translation>
    </message>
    <message>
        <source>Every figure is the final score expected with best play from that point on.</source>
        <translation>Jeder Wert ist die erwartete Endpunktzahl bei bestem Spiel ab diesem Punkt.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>(estimates)</source>
        <translation>(Schätzungen)</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Würfe übrig</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Deine Wahl</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Beste Wahl</translation>
    </message>
    <message>
        <source>Lost (est.)</source>
        <translation>Verlust (gesch.)</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>This choice cost more than %1 points.</source>
        <translation>Diese Wahl kostete mehr als %1 Punkte.</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Expected final score (est.)</source>
        <translation>Erwarteter Endstand (gesch.)</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwarteter Endstand</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>Roll all five</source>
        <translation>Alle fünf würfeln</translation>
    </message>
    <message>
        <source>Roll, keeping all</source>
        <translation>Würfeln, alle halten</translation>
    </message>
    <message>
        <source>Roll, keeping %1</source>
        <translation>Würfeln, %1 halten</translation>
    </message>
    <message>
        <source>Expected at the start: %1</source>
        <translation>Erwartet zu Beginn: %1</translation>
    </message>
    <message>
        <source>Expected from turn %1: %2</source>
        <translation>Erwartet ab Zug %1: %2</translation>
    </message>
    <message>
        <source>%1   Points lost: %2   Luck: %3   Final score: %4</source>
        <translation>%1   Punkte verschenkt: %2   Glück: %3   Endstand: %4</translation>
    </message>
</context>
<context>
    <name>TKubaroForm</name>
    <message>
        <source>Check dice to keep</source>
        <translation>Würfel zum Halten anklicken</translation>
    </message>
    <message>
        <source>not rolled</source>
        <translation>nicht gewürfelt</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Keine Würfe übrig</translation>
    </message>
    <message>
        <source>One roll left</source>
        <translation>Ein Wurf übrig</translation>
    </message>
    <message>
        <source>Two rolls left</source>
        <translation>Zwei Würfe übrig</translation>
    </message>
    <message>
        <source>Three rolls left</source>
        <translation>Drei Würfe übrig</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>scored zero</source>
        <translation>null gewertet</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Kubaro!</source>
        <translation>Kubaro!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;High Score</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Moves</source>
        <translation>&amp;Züge</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Read Me (Help)</source>
        <translation>Lies mich (Hilfe)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Look at high scores</source>
        <translation>Die Bestenliste ansehen</translation>
    </message>
    <message>
        <source>Replay game with same players</source>
        <translation>Nochmal mit denselben Spielern</translation>
    </message>
    <message>
        <source>Quit game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Rows Left:</source>
        <translation>Würfe:</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Release all kept dice</source>
        <translation>Alle gehaltenen Würfel freigeben</translation>
    </message>
    <message>
        <source>Player up:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Kubaro! Triple Total</source>
        <translation>Kubaro! Dreifach-Summe</translation>
    </message>
    <message>
        <source>Player up: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>Triple total: %1</source>
        <translation>Dreifach-Summe: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Press ok to continue.</source>
        <translation>Mit OK geht es weiter.</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Spiel nachsehen</translation>
    </message>
    <message>
        <source>&amp;Unfinished games…</source>
        <translation>&amp;Nicht beendete Spiele …</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TOptForm</name>
    <message>
        <source>Computer speed</source>
        <translation>Computertempo</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>How long each move of a computer player shows</source>
        <translation>Wie lange jeder Zug eines Computerspielers zu sehen ist</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Wave files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sound On?</source>
        <translation>Ton an?</translation>
    </message>
    <message>
        <source>Allow ToolTip Score Hints</source>
        <translation>Punktehinweise im Tooltip</translation>
    </message>
    <message>
        <source>Pause between players in Triple Kubaro!</source>
        <translation>Pause zwischen Spielern im Dreifach-Kubaro!</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Vor dem Beenden nachfragen</translation>
    </message>
    <message>
        <source>Show advice after every roll</source>
        <translation>Nach jedem Wurf Rat zeigen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Roll dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Kubaro!</source>
        <translation>Kubaro!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPass</name>
    <message>
        <source>Password needed</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>A password is required to reset the high score. Please enter the password below.</source>
        <translation>Zum Löschen der Bestenliste ist ein Passwort nötig. Bitte gib es unten ein.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TPassWordForm</name>
    <message>
        <source>PassWord Screen</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm new password (Re-enter)</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Kubaro allows you to enter a password to your high scores, keeping unauthorized users from reseting the high score list.</source>
        <translation>Kubaro kann deine Bestenliste mit einem Passwort schützen, damit niemand Unbefugtes sie löscht.</translation>
    </message>
    <message>
        <source>Would you like to password your high scores?</source>
        <translation>Bestenliste mit Passwort schützen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Passwords can consist of numbers and letters and can have a maximum langth of 10 characters</source>
        <translation>Passwörter bestehen aus Ziffern und Buchstaben und sind höchstens 10 Zeichen lang.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Nein danke</translation>
    </message>
    <message>
        <source>Password error.</source>
        <translation>Falsches Passwort.</translation>
    </message>
</context>
<context>
    <name>TPlayerGet</name>
    <message>
        <source>Person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer: Easy</source>
        <translation>Computer: Leicht</translation>
    </message>
    <message>
        <source>Computer: Good</source>
        <translation>Computer: Gut</translation>
    </message>
    <message>
        <source>Computer: Expert</source>
        <translation>Computer: Experte</translation>
    </message>
    <message>
        <source>Who plays this seat: a person, or the computer at a strength</source>
        <translation>Wer diesen Platz spielt: ein Mensch oder der Computer in einer Stärke</translation>
    </message>
    <message>
        <source>Who plays as player %1</source>
        <translation>Wer als Spieler %1 spielt</translation>
    </message>
    <message>
        <source>Player screen</source>
        <translation>Spielerauswahl</translation>
    </message>
    <message>
        <source>How many players will be playing?</source>
        <translation>Wie viele spielen mit?</translation>
    </message>
    <message>
        <source>One Player</source>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Three Players</source>
        <translation>Drei Spieler</translation>
    </message>
    <message>
        <source>Four Players</source>
        <translation>Vier Spieler</translation>
    </message>
    <message>
        <source>Regular Kubaro!</source>
        <translation>Normales Kubaro!</translation>
    </message>
    <message>
        <source>Triple Kubaro!</source>
        <translation>Dreifach-Kubaro!</translation>
    </message>
    <message>
        <source>Please enter the players names:</source>
        <translation>Namen der Spieler:</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TScoreList</name>
    <message>
        <source>Top Ten List</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Kubaro! Hall of Fame</source>
        <translation>Kubaro! Ruhmeshalle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreifach</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittel:</translation>
    </message>
    <message>
        <source>Median:</source>
        <translation>Median:</translation>
    </message>
    <message>
        <source>Best:</source>
        <translation>Bestes:</translation>
    </message>
    <message>
        <source>Worst:</source>
        <translation>Schlechtestes:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Standardabweichung:</translation>
    </message>
    <message>
        <source>Upper bonus won:</source>
        <translation>Bonus oben erreicht:</translation>
    </message>
    <message>
        <source>Kubaros scored:</source>
        <translation>Kubaros gewertet:</translation>
    </message>
    <message>
        <source>Kubaros a game:</source>
        <translation>Kubaros je Spiel:</translation>
    </message>
    <message>
        <source>Kubaro points a game:</source>
        <translation>Kubaro-Punkte je Spiel:</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>&amp;Regular</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Triple</source>
        <translation>&amp;Dreifach</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Reviewed game</source>
        <translation>Nachgesehenes Spiel</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verschenkte Punkte</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Im Verlauf</translation>
    </message>
    <message>
        <source>Export &amp;everyone&apos;s games</source>
        <translation>Spiele &amp;aller exportieren</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Forget this player...</source>
        <translation>Spieler &amp;vergessen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>%1 (computer, %2)</source>
        <translation>%1 (Computer, %2)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>%1 of %2 games (%3)</source>
        <translation>%1 von %2 Spielen (%3)</translation>
    </message>
    <message>
        <source>×%1: %2</source>
        <translation>×%1: %2</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>Total (mean of every %1 games)</source>
        <translation>Summe (Mittel je %1 Spiele)</translation>
    </message>
    <message>
        <source>Moving mean</source>
        <translation>Gleitendes Mittel</translation>
    </message>
    <message>
        <source>Points lost (mean of every %1 games)</source>
        <translation>Verschenkte Punkte (Mittel je %1 Spiele)</translation>
    </message>
    <message>
        <source>The kept games could not be read: %1</source>
        <translation>Die gespeicherten Spiele ließen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>1 game could not be read</source>
        <translation>1 Spiel ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 games could not be read</source>
        <translation>%1 Spiele ließen sich nicht lesen</translation>
    </message>
    <message>
        <source>No games kept yet. Finish one and come back!</source>
        <translation>Noch keine Spiele gespeichert. Spiel eins zu Ende und schau wieder vorbei!</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1 has no %2 games yet.</source>
        <translation>%1 hat noch keine %2-Spiele.</translation>
    </message>
    <message>
        <source>1 game exported.</source>
        <translation>1 Spiel exportiert.</translation>
    </message>
    <message>
        <source>%1 games exported.</source>
        <translation>%1 Spiele exportiert.</translation>
    </message>
    <message>
        <source>The games could not be written to %1: %2</source>
        <translation>Die Spiele ließen sich nicht nach %1 schreiben: %2</translation>
    </message>
    <message>
        <source>Forget every kept game of %1? Their figures go for good; the top-ten tables stay as they are.</source>
        <translation>Alle gespeicherten Spiele von %1 vergessen? Die Zahlen sind dann für immer weg; die Bestenlisten bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>That password is not the one. %1 is not forgotten.</source>
        <translation>Das Passwort stimmt nicht. %1 bleibt.</translation>
    </message>
    <message>
        <source>%1 could not be forgotten: %2</source>
        <translation>%1 ließ sich nicht vergessen: %2</translation>
    </message>
</context>
<context>
    <name>TUnfinishedGames</name>
    <message>
        <source>A game that cannot be restored: %1</source>
        <translation>Ein Spiel, das sich nicht wiederherstellen lässt: %1</translation>
    </message>
    <message>
        <source>Unfinished games</source>
        <translation>Nicht beendete Spiele</translation>
    </message>
    <message>
        <source>&amp;Go on with it</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Discard…</source>
        <translation>&amp;Verwerfen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>There are no unfinished games.</source>
        <translation>Es gibt keine nicht beendeten Spiele.</translation>
    </message>
    <message>
        <source>Games put aside, and games of a copy of Kubaro that was interrupted:</source>
        <translation>Beiseitegelegte Spiele und Spiele eines unterbrochenen Kubaro:</translation>
    </message>
    <message>
        <source>This game cannot be gone on with: another copy of Kubaro took it, or the settings file cannot be written.</source>
        <translation>Mit diesem Spiel lässt sich nicht weiterspielen: Ein anderes Kubaro hat es übernommen, oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Discard this game for good?
%1</source>
        <translation>Dieses Spiel endgültig verwerfen?
%1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>This game cannot be discarded: another copy of Kubaro took it, or the settings file cannot be written.</source>
        <translation>Dieses Spiel lässt sich nicht verwerfen: Ein anderes Kubaro hat es übernommen, oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Put aside</source>
        <translation>Beiseitegelegt</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>%1, saved %2</source>
        <translation>%1, gespeichert %2</translation>
    </message>
</context>
<context>
    <name>kubaro</name>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Kubaro!</source>
        <translation>Kubaro!</translation>
    </message>
    <message>
        <source>Roll the dice!</source>
        <translation>Würfeln!</translation>
    </message>
    <message>
        <source>Click here to roll</source>
        <translation>Hier klicken zum Würfeln</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Points left till Bonus: %1</source>
        <translation>Punkte bis zum Bonus: %1</translation>
    </message>
    <message>
        <source>Bonus reached!</source>
        <translation>Bonus erreicht!</translation>
    </message>
    <message>
        <source>This password was set by a newer version of Kubaro, so this version cannot check it.</source>
        <translation>Dieses Passwort wurde von einer neueren Version von Kubaro gesetzt; diese Version kann es nicht prüfen.</translation>
    </message>
    <message>
        <source>The password could not be protected</source>
        <translation>Das Passwort konnte nicht geschützt werden</translation>
    </message>
    <message>
        <source>No random source is available to protect the password</source>
        <translation>Es gibt keine Zufallsquelle, um das Passwort zu schützen</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>es lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>Cannot open AVI</source>
        <translation>AVI-Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Your settings belong to a newer version of Kubaro; this version shows them but saves nothing.</source>
        <translation>Deine Einstellungen stammen von einer neueren Version von Kubaro; diese Version zeigt sie an, speichert aber nichts.</translation>
    </message>
    <message>
        <source>Top ten successfully updated to version 1.1 data!</source>
        <translation>Bestenliste erfolgreich auf die Daten von Version 1.1 umgestellt!</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>The old top ten could not be saved; elite.dat was kept for the next start.</source>
        <translation>Die alte Bestenliste konnte nicht gespeichert werden; elite.dat bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>elite.dat could not be deleted, so its top ten was not imported.</source>
        <translation>elite.dat konnte nicht gelöscht werden, daher wurde die Bestenliste daraus nicht übernommen.</translation>
    </message>
    <message>
        <source>elite.dat is too large to be an old top ten; it was kept as it is.</source>
        <translation>elite.dat ist zu groß für eine alte Bestenliste; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>elite.dat held no scores; it was removed.</source>
        <translation>elite.dat enthielt keine Punkte; die Datei wurde entfernt.</translation>
    </message>
    <message>
        <source>elite.dat held no scores, but it could not be removed.</source>
        <translation>elite.dat enthielt keine Punkte, konnte aber nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t launch default browser</source>
        <translation>Der Standardbrowser ließ sich nicht starten</translation>
    </message>
    <message>
        <source>database disk image is malformed</source>
        <translation>Die Datenbankdatei ist beschädigt</translation>
    </message>
    <message>
        <source>attempt to write a readonly database</source>
        <translation>Die Datenbank ist schreibgeschützt</translation>
    </message>
    <message>
        <source>database is locked</source>
        <translation>Die Datenbank ist gesperrt</translation>
    </message>
    <message>
        <source>Start a New Game First</source>
        <translation>Zuerst ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>A top-ten place that could not be read is shown empty: %1</source>
        <translation>Ein Platz der Bestenliste, der sich nicht lesen ließ, wird leer gezeigt: %1</translation>
    </message>
    <message>
        <source>A top-ten place that could not be read was left out: %1</source>
        <translation>Ein Platz der Bestenliste, der sich nicht lesen ließ, wurde ausgelassen: %1</translation>
    </message>
    <message>
        <source>This game and its top-ten entries could not be saved: %1</source>
        <translation>Dieses Spiel und seine Einträge in der Bestenliste konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>elite.dat does not hold an old top ten; it was kept as it is.</source>
        <translation>elite.dat enthält keine alte Bestenliste; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>elite.dat was imported before; it was removed.</source>
        <translation>elite.dat wurde schon übernommen; die Datei wurde entfernt.</translation>
    </message>
    <message>
        <source>the game is no longer there</source>
        <translation>das Spiel ist nicht mehr da</translation>
    </message>
</context>
</TS>
