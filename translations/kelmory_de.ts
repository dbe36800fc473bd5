<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>A 3D cylindrical sliding puzzle: turn the layers and slide the tiles until the snakes are whole again.</source>
        <translation>Ein zylindrisches 3D-Schiebepuzzle: Drehen Sie die Ebenen und schieben Sie die Steine, bis die Schlangen wieder ganz sind.</translation>
    </message>
    <message>
        <source>A saved puzzle file, or a puzzle&apos;s link (https://...#mode=M&amp;grid=C0,...,C15, or just mode=M&amp;grid=...), to open once the splash is over.</source>
        <translation>Eine gespeicherte Puzzle-Datei oder der Link zu einem Puzzle (https://...#mode=M&amp;grid=C0,...,C15 oder nur mode=M&amp;grid=...), die nach dem Startbild geöffnet wird.</translation>
    </message>
    <message>
        <source>[FILE | LINK]</source>
        <translation>[DATEI | LINK]</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for what it takes.
</source>
        <translation>%1: %2
&apos;%1 --help&apos; zeigt, was das Programm annimmt.
</translation>
    </message>
    <message>
        <source>Only one saved puzzle file can be opened.</source>
        <translation>Es kann nur eine gespeicherte Puzzle-Datei geöffnet werden.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Der Dateiname ist leer.</translation>
    </message>
    <message>
        <source>kelmory: no display to show the game on (DISPLAY is not set).
</source>
        <translation>kelmory: keine Anzeige, auf der das Spiel erscheinen kann (DISPLAY ist nicht gesetzt).
</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Unable to create Direct3D device.</source>
        <translation>Das Direct3D-Gerät konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to create vertex buffer.</source>
        <translation>Der Vertex-Puffer konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The 3D device failed while drawing the puzzle:<byte value="xd"/>
%1<byte value="xd"/>
The game has to end.</source>
        <translation>Das 3D-Gerät ist beim Zeichnen des Puzzles ausgefallen:<byte value="xd"/>
%1<byte value="xd"/>
Das Spiel muss beendet werden.</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>The current puzzle has not been saved.<byte value="xd"/>
Do you still want to exit %1?</source>
        <translation>Das aktuelle Puzzle wurde nicht gespeichert.<byte value="xd"/>
Möchten Sie %1 trotzdem beenden?</translation>
    </message>
    <message>
        <source>New Puzzle?</source>
        <translation>Neues Puzzle?</translation>
    </message>
    <message>
        <source>By selecting this option, the current puzzle will be lost.<byte value="xd"/>
Are you certain you wish to start a new puzzle?</source>
        <translation>Wenn Sie dies wählen, geht das aktuelle Puzzle verloren.<byte value="xd"/>
Möchten Sie wirklich ein neues Puzzle beginnen?</translation>
    </message>
    <message>
        <source>Mode Change?</source>
        <translation>Modus wechseln?</translation>
    </message>
    <message>
        <source>If you change to this mode, the current puzzle will be lost.  Do you wish to continue?</source>
        <translation>Wenn Sie zu diesem Modus wechseln, geht das aktuelle Puzzle verloren.  Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You solved it!  Would you like to try another?</source>
        <translation>Sie haben es gelöst!  Möchten Sie noch eines versuchen?</translation>
    </message>
    <message>
        <source>The last puzzle was not saved when %1 ended.<byte value="xd"/>
Do you want to continue it?</source>
        <translation>Das letzte Puzzle war nicht gespeichert, als %1 endete.<byte value="xd"/>
Möchten Sie es fortsetzen?</translation>
    </message>
    <message>
        <source>Invalid Puzzle Save File</source>
        <translation>Ungültige Puzzle-Datei</translation>
    </message>
    <message>
        <source>%1 is not a valid save file for %2.<byte value="xd"/>
This may be a valid save file for another Morvane 3D Puzzle, however.</source>
        <translation>%1 ist keine gültige gespeicherte Datei für %2.<byte value="xd"/>
Es könnte jedoch eine gültige Datei für ein anderes Morvane 3D Puzzle sein.</translation>
    </message>
    <message>
        <source>Corrupt Puzzle Save File</source>
        <translation>Beschädigte Puzzle-Datei</translation>
    </message>
    <message>
        <source>%1 may be corrupt.</source>
        <translation>%1 ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>Puzzle Not Loaded</source>
        <translation>Puzzle nicht geladen</translation>
    </message>
    <message>
        <source>%1 could not be read:<byte value="xd"/>
%2</source>
        <translation>%1 konnte nicht gelesen werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Puzzle Not Saved</source>
        <translation>Puzzle nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 could not be saved:<byte value="xd"/>
%2</source>
        <translation>%1 konnte nicht gespeichert werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>This puzzle cannot be solved: no moves bring its tiles into the solved order.</source>
        <translation>Dieses Puzzle kann nicht gelöst werden: Keine Züge bringen seine Steine in die gelöste Ordnung.</translation>
    </message>
    <message>
        <source>Hint and Solve cannot help with this puzzle: its tiles are not the ones of this mode.</source>
        <translation>Tipp und Lösen können bei diesem Puzzle nicht helfen: Seine Steine sind nicht die dieses Modus.</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Züge %1</translation>
    </message>
    <message>
        <source>Moves %1 · with help</source>
        <translation>Züge %1 · mit Hilfe</translation>
    </message>
    <message>
        <source>Moves %1 · par %2</source>
        <translation>Züge %1 · Par %2</translation>
    </message>
    <message>
        <source>Moves %1 · par %2 · with help</source>
        <translation>Züge %1 · Par %2 · mit Hilfe</translation>
    </message>
    <message>
        <source>Moves %1 · par ≤ %2</source>
        <translation>Züge %1 · Par ≤ %2</translation>
    </message>
    <message>
        <source>Moves %1 · par ≤ %2 · with help</source>
        <translation>Züge %1 · Par ≤ %2 · mit Hilfe</translation>
    </message>
    <message>
        <source>Making a puzzle of level %1, par %2 to %3 …</source>
        <translation>Ein Puzzle der Stufe %1 mit Par %2 bis %3 wird erstellt …</translation>
    </message>
    <message>
        <source>Making the puzzle of the day …</source>
        <translation>Das Puzzle des Tages wird erstellt …</translation>
    </message>
    <message>
        <source>Puzzle of the day %1 · Moves %2 · par %3</source>
        <translation>Puzzle des Tages %1 · Züge %2 · Par %3</translation>
    </message>
    <message>
        <source>Puzzle of the day %1 · Moves %2 · par %3 · with help</source>
        <translation>Puzzle des Tages %1 · Züge %2 · Par %3 · mit Hilfe</translation>
    </message>
    <message>
        <source>Side %1 faces you, from the top: %2, %3, %4, %5.</source>
        <translation>Seite %1 ist Ihnen zugewandt, von oben: %2, %3, %4, %5.</translation>
    </message>
    <message>
        <source>The empty cell is on the side to your right, in the %1.</source>
        <translation>Das leere Feld ist auf der Seite rechts von Ihnen, in der %1.</translation>
    </message>
    <message>
        <source>The empty cell is on the side at the back, in the %1.</source>
        <translation>Das leere Feld ist auf der Rückseite, in der %1.</translation>
    </message>
    <message>
        <source>The empty cell is on the side to your left, in the %1.</source>
        <translation>Das leere Feld ist auf der Seite links von Ihnen, in der %1.</translation>
    </message>
    <message>
        <source>top row</source>
        <translation>obersten Reihe</translation>
    </message>
    <message>
        <source>second row</source>
        <translation>zweiten Reihe</translation>
    </message>
    <message>
        <source>third row</source>
        <translation>dritten Reihe</translation>
    </message>
    <message>
        <source>bottom row</source>
        <translation>untersten Reihe</translation>
    </message>
    <message>
        <source>the empty cell</source>
        <translation>das leere Feld</translation>
    </message>
    <message>
        <source>Top layer turned left.</source>
        <translation>Obere Ebene nach links gedreht.</translation>
    </message>
    <message>
        <source>Top layer turned right.</source>
        <translation>Obere Ebene nach rechts gedreht.</translation>
    </message>
    <message>
        <source>Bottom layer turned left.</source>
        <translation>Untere Ebene nach links gedreht.</translation>
    </message>
    <message>
        <source>Bottom layer turned right.</source>
        <translation>Untere Ebene nach rechts gedreht.</translation>
    </message>
    <message>
        <source>Tile slid up.</source>
        <translation>Stein nach oben geschoben.</translation>
    </message>
    <message>
        <source>Tile slid down.</source>
        <translation>Stein nach unten geschoben.</translation>
    </message>
    <message>
        <source>Undo: top layer turned left.</source>
        <translation>Rückgängig: obere Ebene nach links gedreht.</translation>
    </message>
    <message>
        <source>Undo: top layer turned right.</source>
        <translation>Rückgängig: obere Ebene nach rechts gedreht.</translation>
    </message>
    <message>
        <source>Undo: bottom layer turned left.</source>
        <translation>Rückgängig: untere Ebene nach links gedreht.</translation>
    </message>
    <message>
        <source>Undo: bottom layer turned right.</source>
        <translation>Rückgängig: untere Ebene nach rechts gedreht.</translation>
    </message>
    <message>
        <source>Undo: tile slid up.</source>
        <translation>Rückgängig: Stein nach oben geschoben.</translation>
    </message>
    <message>
        <source>Undo: tile slid down.</source>
        <translation>Rückgängig: Stein nach unten geschoben.</translation>
    </message>
    <message>
        <source>the head</source>
        <translation>der Kopf</translation>
    </message>
    <message>
        <source>the tail</source>
        <translation>der Schwanz</translation>
    </message>
    <message>
        <source>piece %1 of %2</source>
        <translation>Teil %1 von %2</translation>
    </message>
    <message>
        <source>Pieces where they belong: %1 on side 1, %2 on side 2, %3 on side 3, %4 on side 4.</source>
        <translation>Teile an ihrem Platz: %1 auf Seite 1, %2 auf Seite 2, %3 auf Seite 3, %4 auf Seite 4.</translation>
    </message>
    <message>
        <source>head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>body</source>
        <translation>Rumpf</translation>
    </message>
    <message>
        <source>tail</source>
        <translation>Schwanz</translation>
    </message>
    <message>
        <source>white snake&apos;s head</source>
        <translation>Kopf der weißen Schlange</translation>
    </message>
    <message>
        <source>white snake&apos;s body</source>
        <translation>Rumpf der weißen Schlange</translation>
    </message>
    <message>
        <source>white snake&apos;s tail</source>
        <translation>Schwanz der weißen Schlange</translation>
    </message>
    <message>
        <source>red snake&apos;s head</source>
        <translation>Kopf der roten Schlange</translation>
    </message>
    <message>
        <source>red snake&apos;s body</source>
        <translation>Rumpf der roten Schlange</translation>
    </message>
    <message>
        <source>red snake&apos;s tail</source>
        <translation>Schwanz der roten Schlange</translation>
    </message>
    <message>
        <source>yellow snake&apos;s head</source>
        <translation>Kopf der gelben Schlange</translation>
    </message>
    <message>
        <source>yellow snake&apos;s body</source>
        <translation>Rumpf der gelben Schlange</translation>
    </message>
    <message>
        <source>yellow snake&apos;s tail</source>
        <translation>Schwanz der gelben Schlange</translation>
    </message>
    <message>
        <source>green snake&apos;s head</source>
        <translation>Kopf der grünen Schlange</translation>
    </message>
    <message>
        <source>green snake&apos;s body</source>
        <translation>Rumpf der grünen Schlange</translation>
    </message>
    <message>
        <source>green snake&apos;s tail</source>
        <translation>Schwanz der grünen Schlange</translation>
    </message>
    <message>
        <source>Warning:  The puzzles we have created are challenging beyond belief!  Play at your sanity&apos;s risk!</source>
        <translation>Warnung:  Unsere Puzzles sind unglaublich herausfordernd!  Spielen auf eigene Gefahr für Ihren Verstand!</translation>
    </message>
    <message>
        <source>Morvane 3D Puzzles<byte value="xd"/>
A cylinder of snakes to set right.<byte value="xd"/>
<byte value="xd"/>
Made by the Kelmory team.</source>
        <translation>Morvane 3D Puzzles<byte value="xd"/>
Ein Zylinder voller Schlangen, die es zu ordnen gilt.<byte value="xd"/>
<byte value="xd"/>
Vom Kelmory-Team.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Your record of puzzles solved could not be read. It has been kept as it was, as %1, and a new record has begun.</source>
        <translation>Ihre Aufzeichnung der gelösten Puzzles konnte nicht gelesen werden. Sie wurde unverändert als %1 aufbewahrt, und eine neue Aufzeichnung wurde begonnen.</translation>
    </message>
    <message>
        <source>The puzzle you solved could not be added to your record:<byte value="xd"/>
%1<byte value="xd"/>
The game keeps it and adds it with the next puzzle you solve.</source>
        <translation>Das gelöste Puzzle konnte Ihrer Aufzeichnung nicht hinzugefügt werden:<byte value="xd"/>
%1<byte value="xd"/>
Das Spiel behält es und fügt es mit dem nächsten gelösten Puzzle hinzu.</translation>
    </message>
    <message>
        <source>Your record of puzzles solved cannot be kept here: it lasts only until the game ends.</source>
        <translation>Ihre Aufzeichnung der gelösten Puzzles kann hier nicht aufbewahrt werden: Sie gilt nur, bis das Spiel endet.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>&amp;Copy Link to Puzzle</source>
        <translation>Lin&amp;k zum Puzzle kopieren</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Noch einmal spielen</translation>
    </message>
    <message>
        <source>Raise or lower the eye</source>
        <translation>Das Auge heben oder senken</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Datei wählen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Puzzle laden</translation>
    </message>
    <message>
        <source>The link to this puzzle is on the clipboard.</source>
        <translation>Der Link zu diesem Puzzle liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The link could not be put on the clipboard:
%1</source>
        <translation>Der Link konnte nicht in die Zwischenablage gelegt werden:
%1</translation>
    </message>
    <message>
        <source>The result is on the clipboard.</source>
        <translation>Das Ergebnis liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The result could not be put on the clipboard:
%1</source>
        <translation>Das Ergebnis konnte nicht in die Zwischenablage gelegt werden:
%1</translation>
    </message>
    <message>
        <source>%1 has ended.</source>
        <translation>%1 ist beendet.</translation>
    </message>
    <message>
        <source>%1 had to end.</source>
        <translation>%1 musste beendet werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PuzzleLinks</name>
    <message>
        <source>It is not the link of a puzzle, which ends in #mode=…&amp;grid=…</source>
        <translation>Das ist kein Link zu einem Puzzle; ein solcher endet auf #mode=…&amp;grid=…</translation>
    </message>
</context>
<context>
    <name>QtGameDialogs</name>
    <message>
        <source>Morvane 3D Saved Puzzle Files (*.mvn *.MVN)</source>
        <translation>Gespeicherte Morvane-3D-Puzzles (*.mvn *.MVN)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Puzzle Link</source>
        <translation>Puzzle-Link öffnen</translation>
    </message>
    <message>
        <source>Paste or type the &amp;link to a puzzle:</source>
        <translation>&amp;Link zu einem Puzzle einfügen oder eingeben:</translation>
    </message>
</context>
<context>
    <name>ViewBar</name>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
</context>
<context>
    <name>kelmory::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>kelmory::GameWindow</name>
    <message>
        <source>Morvane 3D Puzzles:  Kelmory</source>
        <translation>Morvane 3D Puzzles:  Kelmory</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>D&amp;rehen</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>U&amp;nten</translation>
    </message>
    <message>
        <source>&amp;Slide</source>
        <translation>&amp;Schieben</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Auf</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;b</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rück&amp;gängig</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>The puzzle in 3D: a cylinder of four sides and four layers of snake tiles</source>
        <translation>Das Puzzle in 3D: ein Zylinder mit vier Seiten und vier Ebenen aus Schlangensteinen</translation>
    </message>
    <message>
        <source>Turn the puzzle</source>
        <translation>Puzzle drehen</translation>
    </message>
    <message>
        <source>Turns the whole puzzle about its axis</source>
        <translation>Dreht das ganze Puzzle um seine Achse</translation>
    </message>
    <message>
        <source>Tilt the view</source>
        <translation>Blick neigen</translation>
    </message>
    <message>
        <source>Raises or lowers your eye above the puzzle</source>
        <translation>Hebt oder senkt Ihren Blick über dem Puzzle</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Turns the top or the bottom layer a quarter turn</source>
        <translation>Dreht die obere oder die untere Ebene um eine Vierteldrehung</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>The buttons that turn the top layer</source>
        <translation>Die Knöpfe, die die obere Ebene drehen</translation>
    </message>
    <message>
        <source>Turn the top layer left</source>
        <translation>Obere Ebene nach links drehen</translation>
    </message>
    <message>
        <source>Each tile of the top layer moves one side to the left</source>
        <translation>Jeder Stein der oberen Ebene rückt eine Seite nach links</translation>
    </message>
    <message>
        <source>Turn the top layer right</source>
        <translation>Obere Ebene nach rechts drehen</translation>
    </message>
    <message>
        <source>Each tile of the top layer moves one side to the right</source>
        <translation>Jeder Stein der oberen Ebene rückt eine Seite nach rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>The buttons that turn the bottom layer</source>
        <translation>Die Knöpfe, die die untere Ebene drehen</translation>
    </message>
    <message>
        <source>Turn the bottom layer left</source>
        <translation>Untere Ebene nach links drehen</translation>
    </message>
    <message>
        <source>Each tile of the bottom layer moves one side to the left</source>
        <translation>Jeder Stein der unteren Ebene rückt eine Seite nach links</translation>
    </message>
    <message>
        <source>Turn the bottom layer right</source>
        <translation>Untere Ebene nach rechts drehen</translation>
    </message>
    <message>
        <source>Each tile of the bottom layer moves one side to the right</source>
        <translation>Jeder Stein der unteren Ebene rückt eine Seite nach rechts</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Slides a tile into the empty cell</source>
        <translation>Schiebt einen Stein in das leere Feld</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Slides the tile below the empty cell up into it</source>
        <translation>Schiebt den Stein unter dem leeren Feld nach oben hinein</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Slides the tile above the empty cell down into it</source>
        <translation>Schiebt den Stein über dem leeren Feld nach unten hinein</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Takes back the last move</source>
        <translation>Nimmt den letzten Zug zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Neues Puzzle</translation>
    </message>
    <message>
        <source>&amp;Load Puzzle</source>
        <translation>Puzzle &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Puzzle</source>
        <translation>Puzzle &amp;speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Asps</source>
        <translation>&amp;Asps</translation>
    </message>
    <message>
        <source>&amp;Boa</source>
        <translation>&amp;Boa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Morvane 3D Puzzles ...</source>
        <translation>&amp;Über Morvane 3D Puzzles ...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;piel</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>Stu&amp;fen</translation>
    </message>
    <message>
        <source>&amp;1 Beginner, par %1 to %2</source>
        <translation>&amp;1 Anfänger, Par %1 bis %2</translation>
    </message>
    <message>
        <source>&amp;2 Easy, par %1 to %2</source>
        <translation>&amp;2 Leicht, Par %1 bis %2</translation>
    </message>
    <message>
        <source>&amp;3 Medium, par %1 to %2</source>
        <translation>&amp;3 Mittel, Par %1 bis %2</translation>
    </message>
    <message>
        <source>&amp;4 Hard, par %1 to %2</source>
        <translation>&amp;4 Schwer, Par %1 bis %2</translation>
    </message>
    <message>
        <source>&amp;5 Expert, par %1 to %2</source>
        <translation>&amp;5 Experte, Par %1 bis %2</translation>
    </message>
    <message>
        <source>Puzzle of the &amp;Day</source>
        <translation>Puzzle des &amp;Tages</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>Ergebnis &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy Puzzle &amp;Link</source>
        <translation>Puzzle-&amp;Link kopieren</translation>
    </message>
    <message>
        <source>&amp;Open Puzzle Link...</source>
        <translation>Puzzle-Link ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ans&amp;icht</translation>
    </message>
    <message>
        <source>&amp;Marks on the Tiles</source>
        <translation>&amp;Markierungen auf den Steinen</translation>
    </message>
    <message>
        <source>Undo (%1)</source>
        <translation>Rückgängig (%1)</translation>
    </message>
    <message>
        <source>&amp;Records ...</source>
        <translation>&amp;Rekorde ...</translation>
    </message>
</context>
<context>
    <name>kelmory::RecordsChart</name>
    <message>
        <source>Chart of the last puzzles solved</source>
        <translation>Diagramm der zuletzt gelösten Puzzles</translation>
    </message>
    <message>
        <source>No puzzle solved yet.</source>
        <translation>Noch kein Puzzle gelöst.</translation>
    </message>
    <message>
        <source>moves %1, par %2</source>
        <translation>Züge %1, Par %2</translation>
    </message>
    <message>
        <source>moves %1, no par</source>
        <translation>Züge %1, kein Par</translation>
    </message>
    <message>
        <source>The one puzzle solved: %1.</source>
        <translation>Das eine gelöste Puzzle: %1.</translation>
    </message>
    <message>
        <source>The last %1 puzzles solved, the oldest first: %2.</source>
        <translation>Die letzten %1 gelösten Puzzles, das älteste zuerst: %2.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Moves, par not proven</source>
        <translation>Züge, Par nicht bewiesen</translation>
    </message>
</context>
<context>
    <name>kelmory::RecordsWindow</name>
    <message>
        <source>Puzzles solved:</source>
        <translation>Gelöste Puzzles:</translation>
    </message>
    <message>
        <source>Best moves over par:</source>
        <translation>Beste Züge über Par:</translation>
    </message>
    <message>
        <source>Average moves over par:</source>
        <translation>Durchschnittliche Züge über Par:</translation>
    </message>
    <message>
        <source>Puzzles of the day solved:</source>
        <translation>Gelöste Puzzles des Tages:</translation>
    </message>
    <message>
        <source>Longest run of days:</source>
        <translation>Längste Serie von Tagen:</translation>
    </message>
    <message>
        <source>Present run of days:</source>
        <translation>Aktuelle Serie von Tagen:</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Records by mode</source>
        <translation>Rekorde nach Modus</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>Close the records</source>
        <translation>Die Rekorde schließen</translation>
    </message>
    <message>
        <source>Records in %1</source>
        <translation>Rekorde in %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
</context>
<context>
    <name>kelmory::SplashHolder</name>
    <message>
        <source>Splashscreen Container</source>
        <translation>Startbild-Behälter</translation>
    </message>
</context>
</TS>
