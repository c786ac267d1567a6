<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AdvancedPerformanceTile</name>
    <message>
        <source>Chord Complexity</source>
        <translation>Akkordumfang</translation>
    </message>
    <message>
        <source>Controls the generated chord shape. Triad plays root, third, fifth. Inverted moves the root up. Tenth plays root plus the third one octave higher. Seventh adds a 7th. Ninth adds a 9th color. Eleventh adds an 11th color.</source>
        <translation>Bestimmt die Form des erzeugten Akkords. Triad spielt Grundton, Terz und Quinte. Inverted legt den Grundton nach oben. Tenth spielt den Grundton und die Terz eine Oktave höher. Seventh fügt eine Septime hinzu, Ninth die Farbe einer None, Eleventh die einer Undezime.</translation>
    </message>
    <message>
        <source>Max Notes</source>
        <translation>Max. Noten</translation>
    </message>
    <message>
        <source>Limits how many notes TAVRO sends at once. Off allows the full generated chord and all held notes. Use values like 4 for synths with limited polyphony. Bassnote counts toward this limit.</source>
        <translation>Begrenzt, wie viele Noten TAVRO gleichzeitig sendet. Aus lässt den ganzen Akkord und alle gehaltenen Noten zu. Werte wie 4 passen zu Synthesizern mit begrenzter Polyphonie. Die Bassnote zählt mit.</translation>
    </message>
    <message>
        <source>Strum</source>
        <translation>Strum</translation>
    </message>
    <message>
        <source>Spreads chord notes by a few milliseconds so chords feel more played and less perfectly quantized.</source>
        <translation>Verteilt die Akkordnoten um einige Millisekunden, damit Akkorde gespielt und nicht streng quantisiert klingen.</translation>
    </message>
    <message>
        <source>Split Mode</source>
        <translation>Split-Modus</translation>
    </message>
    <message>
        <source>Uses the number and Q rows for single-note melodies while the A and Y rows keep playing chords. Melody notes ignore Hold, Smart Hold, Bassnote, Strum, and Chord Complexity.</source>
        <translation>Die Zahlen- und Q-Reihe spielen einzelne Melodienoten, die A- und Y-Reihe weiter Akkorde. Melodienoten übergehen Hold, Smart Hold, Bassnote, Strum und Akkordumfang.</translation>
    </message>
    <message>
        <source>Melody Octave</source>
        <translation>Melodie-Oktave</translation>
    </message>
    <message>
        <source>Smooth Centre</source>
        <translation>Smooth-Mitte</translation>
    </message>
    <message>
        <source>The note Smooth keeps its chords around, from C3 to C6; they stay within nine semitones of it. The Octave setting moves it too.</source>
        <translation>Der Ton, um den Smooth die Akkorde hält, von C3 bis C6; sie bleiben höchstens neun Halbtöne von ihm entfernt. Die Oktave verschiebt ihn mit.</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Quit TAVRO</source>
        <translation>TAVRO beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Zurück zur gesicherten Version</translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation>Preset umbenennen …</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Preset löschen</translation>
    </message>
</context>
<context>
    <name>BassnoteTile</name>
    <message>
        <source>Bassnote</source>
        <translation>Bassnote</translation>
    </message>
    <message>
        <source>Adds the detected root note below what you play. Choose -1 or -2 octaves for the bass note depth.</source>
        <translation>Fügt unter dem Gespielten den erkannten Grundton hinzu. Mit -1 oder -2 Oktaven wählst du die Tiefe der Bassnote.</translation>
    </message>
</context>
<context>
    <name>BuiltInSound</name>
    <message>
        <source>The soundfont file is missing.</source>
        <translation>Die Soundfont-Datei fehlt.</translation>
    </message>
    <message>
        <source>The soundfont file cannot be read.</source>
        <translation>Die Soundfont-Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The soundfont is not a regular file.</source>
        <translation>Die Soundfont ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The soundfont file is damaged or not a soundfont.</source>
        <translation>Die Datei ist beschädigt oder keine Soundfont.</translation>
    </message>
</context>
<context>
    <name>BuiltInSoundControl</name>
    <message>
        <source>Needs a JACK server</source>
        <translation>Braucht einen JACK-Server</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>© 2026 The TAVRO developers</source>
        <translation>© 2026 Die TAVRO-Entwickler</translation>
    </message>
</context>
<context>
    <name>DestinationListModel</name>
    <message>
        <source>TAVRO Out (virtual)</source>
        <translation>TAVRO Out (virtuell)</translation>
    </message>
    <message>
        <source> (not available)</source>
        <translation> (nicht verfügbar)</translation>
    </message>
</context>
<context>
    <name>GeneralMidiPrograms</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Acoustic Grand Piano</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Bright Acoustic Piano</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Electric Grand Piano</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Honky-tonk Piano</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Electric Piano 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Electric Piano 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Harpsichord</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Music Box</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Tubular Bells</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Dulcimer</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Drawbar Organ</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Percussive Organ</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rock Organ</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Church Organ</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Reed Organ</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordion</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Tango Accordion</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Acoustic Guitar (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Acoustic Guitar (steel)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Electric Guitar (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Electric Guitar (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Electric Guitar (muted)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Overdriven Guitar</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Distortion Guitar</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Guitar Harmonics</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Acoustic Bass</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Electric Bass (finger)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Electric Bass (pick)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Fretless Bass</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Slap Bass 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Slap Bass 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Synth Bass 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Synth Bass 2</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Tremolo Strings</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Pizzicato Strings</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchestral Harp</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>String Ensemble 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>String Ensemble 2</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Synth Strings 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Synth Strings 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Choir Aahs</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voice Oohs</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synth Voice</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchestra Hit</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Muted Trumpet</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>French Horn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Brass Section</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Synth Brass 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Synth Brass 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Soprano Sax</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Alto Sax</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenor Sax</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritone Sax</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>English Horn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Bassoon</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Pan Flute</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Blown Bottle</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Whistle</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (square)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (sawtooth)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (voice)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (fifths)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (bass + lead)</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (choir)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (bowed)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallic)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (rain)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (soundtrack)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (crystal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosphere)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (brightness)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (goblins)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (echoes)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (sci-fi)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Bagpipe</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiddle</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Tinkle Bell</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel Drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko Drum</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodic Tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synth Drum</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Reverse Cymbal</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Guitar Fret Noise</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Breath Noise</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Seashore</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Bird Tweet</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telephone Ring</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicopter</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applause</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Gunshot</translation>
    </message>
</context>
<context>
    <name>GlobalKeyboardController</name>
    <message>
        <source>No X11 display to take keys from.</source>
        <translation>Kein X11-Display, von dem Tasten kommen könnten.</translation>
    </message>
    <message>
        <source>Another program holds the hotkey or a playing key.</source>
        <translation>Ein anderes Programm belegt den Hotkey oder eine Spieltaste.</translation>
    </message>
    <message>
        <source>A Wayland session lets no program hear keys typed into other programs.</source>
        <translation>In einer Wayland-Sitzung hört kein Programm die Tasten, die in andere Programme getippt werden.</translation>
    </message>
    <message>
        <source>Global Play off</source>
        <translation>Global Play aus</translation>
    </message>
    <message>
        <source>Global Play ready</source>
        <translation>Global Play bereit</translation>
    </message>
    <message>
        <source>Global Play on</source>
        <translation>Global Play an</translation>
    </message>
    <message>
        <source>Global Play unavailable</source>
        <translation>Global Play nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>GlobalPlayHotkey</name>
    <message>
        <source>Already a playing key</source>
        <translation>Schon eine Spieltaste</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Global Play unavailable</source>
        <translation>Global Play nicht verfügbar</translation>
    </message>
    <message>
        <source>Global On (</source>
        <translation>Global an (</translation>
    </message>
    <message>
        <source>Global Off (</source>
        <translation>Global aus (</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Show TAVRO tour</source>
        <translation>TAVRO-Tour zeigen</translation>
    </message>
    <message>
        <source>Chord: </source>
        <translation>Akkord: </translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>Alle Noten aus</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Sustain</translation>
    </message>
</context>
<context>
    <name>HoldModeTile</name>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Hold keeps notes latched until you press them again. Smart Hold sustains the current chord cluster until a new chord starts.</source>
        <translation>Hold hält Noten, bis du sie noch einmal drückst. Smart Hold hält den aktuellen Akkord, bis ein neuer beginnt.</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderButton</name>
    <message>
        <source>Press a key...</source>
        <translation>Taste drücken</translation>
    </message>
</context>
<context>
    <name>MainControlsRow</name>
    <message>
        <source>Root</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Sets the root note of the selected scale. For example, C makes the keyboard play from C.</source>
        <translation>Legt den Grundton der gewählten Tonleiter fest. Mit C spielt die Tastatur zum Beispiel von C aus.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Tonleiter</translation>
    </message>
    <message>
        <source>Chooses which notes are available on the keyboard, such as Chromatic, Major, Minor, Dorian, or Blues.</source>
        <translation>Wählt, welche Noten die Tastatur spielt, etwa Chromatic, Major, Minor, Dorian oder Blues.</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Turns chord generation on or off. Chord Complexity chooses how rich the chord becomes.</source>
        <translation>Schaltet die Akkorderzeugung ein oder aus. Der Akkordumfang bestimmt, wie reich der Akkord wird.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Moves the whole keyboard up or down in octaves.</source>
        <translation>Verschiebt die ganze Tastatur um Oktaven nach oben oder unten.</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Sets how hard MIDI notes are played. Higher values sound louder or brighter on many instruments.</source>
        <translation>Legt fest, wie stark MIDI-Noten angeschlagen werden. Höhere Werte klingen bei vielen Instrumenten lauter oder heller.</translation>
    </message>
    <message>
        <source>Humanize</source>
        <translation>Humanize</translation>
    </message>
    <message>
        <source>Adds small random velocity changes so repeated notes feel less robotic.</source>
        <translation>Verändert den Anschlag leicht zufällig, damit wiederholte Noten weniger maschinell klingen.</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>The program sent on the MIDI Channel and its General MIDI instrument. Page Up and Page Down step through the programs.</source>
        <translation>Das Programm, das auf dem MIDI-Kanal gesendet wird, und sein General-MIDI-Instrument. Bild auf und Bild ab schalten durch die Programme.</translation>
    </message>
</context>
<context>
    <name>MidiOutputManager</name>
    <message>
        <source>MIDI server disconnected</source>
        <translation>MIDI Server getrennt</translation>
    </message>
    <message>
        <source>Output missing: notes lost</source>
        <translation>Ausgang fehlt: Noten verloren</translation>
    </message>
    <message>
        <source>No MIDI system found</source>
        <translation>Kein MIDI System gefunden</translation>
    </message>
    <message>
        <source>MIDI server not responding</source>
        <translation>MIDI Server antwortet nicht</translation>
    </message>
    <message>
        <source>MIDI client error %1</source>
        <translation>MIDI Client Fehler %1</translation>
    </message>
    <message>
        <source>MIDI port error %1</source>
        <translation>MIDI Port Fehler %1</translation>
    </message>
    <message>
        <source>Virtual output error %1</source>
        <translation>Virtueller Ausgang Fehler %1</translation>
    </message>
    <message>
        <source>MIDI ready</source>
        <translation>MIDI bereit</translation>
    </message>
    <message>
        <source>Virtual output active</source>
        <translation>Virtueller Ausgang aktiv</translation>
    </message>
    <message>
        <source>Panic sent</source>
        <translation>Panic gesendet</translation>
    </message>
</context>
<context>
    <name>OnOffSwitch</name>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>PerformanceChoices</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Chromatic</source>
        <translation>Chromatisch</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation>Natürliches Moll</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Harmonisches Moll</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Melodisches Moll</translation>
    </message>
    <message>
        <source>Dorian</source>
        <translation>Dorisch</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Phrygisch</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydisch</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Lokrisch</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Dur-Pentatonik</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Moll-Pentatonik</translation>
    </message>
    <message>
        <source>Blues Minor</source>
        <translation>Moll-Blues</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>QWERTZ (German)</source>
        <translation>QWERTZ (Deutsch)</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Dreiklang</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Umkehrung</translation>
    </message>
    <message>
        <source>Tenth</source>
        <translation>Dezime</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Septime</translation>
    </message>
    <message>
        <source>Ninth</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Eleventh</source>
        <translation>Undezime</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>Load TAVRO Preset</source>
        <translation>TAVRO-Preset laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save TAVRO Preset</source>
        <translation>TAVRO-Preset sichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>TAVRO could not load the preset file %1: %2</source>
        <translation>TAVRO konnte die Preset-Datei %1 nicht laden: %2</translation>
    </message>
    <message>
        <source>Do you want to update the preset “%1” with the changed settings?</source>
        <translation>Möchtest du das Preset „%1“ mit den geänderten Einstellungen aktualisieren?</translation>
    </message>
    <message>
        <source>Or save them as a preset file of their own.</source>
        <translation>Oder sichere sie als eigene Preset-Datei.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Sichern unter …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchtest du es ersetzen?</translation>
    </message>
    <message>
        <source>The file and the custom preset of that name are replaced.</source>
        <translation>Die Datei und das eigene Preset mit diesem Namen werden ersetzt.</translation>
    </message>
    <message>
        <source>The file is replaced.</source>
        <translation>Die Datei wird ersetzt.</translation>
    </message>
    <message>
        <source>A preset named “%1” already exists. Do you want to replace it?</source>
        <translation>Ein Preset namens „%1“ existiert bereits. Möchtest du es ersetzen?</translation>
    </message>
    <message>
        <source>The custom preset of that name is replaced.</source>
        <translation>Das eigene Preset mit diesem Namen wird ersetzt.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>TAVRO could not save the preset file %1: %2</source>
        <translation>TAVRO konnte die Preset-Datei %1 nicht sichern: %2</translation>
    </message>
</context>
<context>
    <name>PresetListModel</name>
    <message>
        <source>%1 — edited</source>
        <translation>%1 — geändert</translation>
    </message>
</context>
<context>
    <name>RenamePresetDialog</name>
    <message>
        <source>Rename Preset</source>
        <translation>Preset umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>SettingsRow</name>
    <message>
        <source>MIDI Output</source>
        <translation>MIDI-Ausgang</translation>
    </message>
    <message>
        <source>Selects where TAVRO sends MIDI notes, such as TAVRO Out, IAC Driver, or another MIDI destination.</source>
        <translation>Wählt, wohin TAVRO MIDI-Noten sendet, etwa an TAVRO Out, den IAC-Treiber oder ein anderes MIDI-Ziel.</translation>
    </message>
    <message>
        <source>Selects where TAVRO sends MIDI notes, such as TAVRO Out, a synth, or your DAW&apos;s MIDI input.</source>
        <translation>Wählt, wohin TAVRO MIDI-Noten sendet, etwa an TAVRO Out, einen Synthesizer oder den MIDI-Eingang deiner DAW.</translation>
    </message>
    <message>
        <source> is not there. TAVRO sends to it again as soon as it returns, or choose another output.</source>
        <translation> ist nicht da. TAVRO sendet wieder dorthin, sobald es zurückkommt, oder wähle einen anderen Ausgang.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Sets the MIDI channel used for note output.</source>
        <translation>Legt den MIDI-Kanal fest, auf dem die Noten gesendet werden.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Chooses the physical computer keyboard layout. Use QWERTZ for German keyboards.</source>
        <translation>Wählt die Belegung der Computertastatur. Für deutsche Tastaturen QWERTZ wählen.</translation>
    </message>
    <message>
        <source>Global Play</source>
        <translation>Global Play</translation>
    </message>
    <message>
        <source>Turns background keyboard capture on or off, so TAVRO can keep playing while another app is active.</source>
        <translation>Schaltet das Mithören der Tastatur im Hintergrund ein oder aus, damit TAVRO weiterspielt, während ein anderes Programm aktiv ist.</translation>
    </message>
    <message>
        <source>Global Play Hotkey</source>
        <translation>Global-Play-Hotkey</translation>
    </message>
    <message>
        <source>Sets the key that toggles Global Play on or off while another app is in front.</source>
        <translation>Legt die Taste fest, die Global Play ein- oder ausschaltet, während ein anderes Programm vorne ist.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Starts TAVRO automatically when you log in to your Mac. You can also change this in macOS Login Items.</source>
        <translation>Startet TAVRO automatisch, wenn du dich an deinem Mac anmeldest. Du kannst das auch in den Anmeldeobjekten von macOS ändern.</translation>
    </message>
    <message>
        <source>Starts TAVRO automatically when you log in. You can also change this in your desktop&apos;s startup applications settings.</source>
        <translation>Startet TAVRO automatisch, wenn du dich anmeldest. Du kannst das auch in den Autostart-Einstellungen deines Desktops ändern.</translation>
    </message>
    <message>
        <source>Melody Channel</source>
        <translation>Melodie-Kanal</translation>
    </message>
    <message>
        <source>Sets the MIDI channel of the melody half in Split Mode, so that it can play another instrument. Same plays it on the MIDI channel.</source>
        <translation>Legt den MIDI-Kanal der Melodiehälfte im Split-Modus fest, damit sie ein anderes Instrument spielen kann. Mit Gleich spielt sie auf dem MIDI-Kanal.</translation>
    </message>
    <message>
        <source>They hold the sustain pedal and step the octave, velocity and program. Press another key for the hotkey.</source>
        <translation>Leer-, Pfeil- und Bildtasten halten das Sustain-Pedal und schalten Oktave, Anschlag und Programm weiter. Drücke eine andere Taste für den Hotkey.</translation>
    </message>
    <message>
        <source>Nobody is listening to TAVRO Out</source>
        <translation>Niemand hört TAVRO Out zu</translation>
    </message>
    <message>
        <source>Play through the built-in sound</source>
        <translation>Über den eingebauten Klang spielen</translation>
    </message>
</context>
<context>
    <name>SmoothTile</name>
    <message>
        <source>Smooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Leads each chord from the one before, as a pianist would: shared notes stay and the other voices move by the smallest steps. The first chord, and the first after two seconds of silence, plays as the key voices it. Smooth Centre in Advanced sets where the chords stay.</source>
        <translation>Führt jeden Akkord aus dem vorigen weiter, wie ein Pianist es täte: Gemeinsame Töne bleiben liegen, die anderen Stimmen gehen die kleinsten Schritte. Der erste Akkord, auch der erste nach zwei Sekunden Stille, klingt so, wie die Taste ihn setzt. Die Smooth-Mitte unter Erweitert legt fest, wo die Akkorde bleiben.</translation>
    </message>
    <message>
        <source>Show Inversions</source>
        <translation>Umkehrungen zeigen</translation>
    </message>
    <message>
        <source>Adds the lowest note to the chord name when it is not the root, as in Am/C.</source>
        <translation>Fügt dem Akkordnamen den tiefsten Ton hinzu, wenn er nicht der Grundton ist, wie in Am/C.</translation>
    </message>
</context>
<context>
    <name>SoundRow</name>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Plays what TAVRO sends with its own General MIDI synth, through the system&apos;s speakers. The MIDI output stays as it is.</source>
        <translation>Spielt, was TAVRO sendet, mit dem eigenen General-MIDI-Synth über die Lautsprecher des Systems. Der MIDI-Ausgang bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The built-in sound plays through JACK; TAVRO uses the ALSA sequencer or no MIDI system now.</source>
        <translation>Der eingebaute Klang spielt über JACK; TAVRO nutzt gerade den ALSA-Sequencer oder kein MIDI-System.</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Chooses the instrument the sound plays on every channel but the drums&apos;. Program changes that TAVRO sends choose again.</source>
        <translation>Wählt das Instrument, das der Klang auf allen Kanälen außer dem Schlagzeug spielt. Programmwechsel, die TAVRO sendet, wählen neu.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Sets how loud the built-in sound plays.</source>
        <translation>Stellt ein, wie laut der eingebaute Klang spielt.</translation>
    </message>
    <message>
        <source>Soundfont</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>Chooses the soundfont file (.sf2 or .sf3) the sound plays.</source>
        <translation>Wählt die Soundfont-Datei (.sf2 oder .sf3), die der Klang spielt.</translation>
    </message>
    <message>
        <source>Choose Soundfont…</source>
        <translation>Soundfont wählen …</translation>
    </message>
    <message>
        <source>Choose Soundfont</source>
        <translation>Soundfont wählen</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>As Programs Choose</source>
        <translation>Nach Programmwechseln</translation>
    </message>
</context>
<context>
    <name>TAVROUpdateView</name>
    <message>
        <source>TAVRO Update</source>
        <translation>TAVRO-Update</translation>
    </message>
    <message>
        <source>  to  </source>
        <translation>  auf  </translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Download and Open Installer</source>
        <translation>Installationsprogramm laden und öffnen</translation>
    </message>
</context>
<context>
    <name>TutorialSheet</name>
    <message>
        <source>Welcome to TAVRO</source>
        <translation>Willkommen bei TAVRO</translation>
    </message>
    <message>
        <source>TAVRO sends MIDI notes; it does not make sound itself. In your DAW, load an instrument and enable TAVRO Out as its MIDI input. Open Settings at the bottom of TAVRO to check MIDI Output.</source>
        <translation>TAVRO sendet MIDI-Noten und erzeugt selbst keinen Klang. Lade in deiner DAW ein Instrument und wähle TAVRO Out als seinen MIDI-Eingang. Unter Einstellungen unten in TAVRO prüfst du den MIDI-Ausgang.</translation>
    </message>
    <message>
        <source>Play inside your DAW</source>
        <translation>In deiner DAW spielen</translation>
    </message>
    <message>
        <source>Global Play lets your keyboard play TAVRO while your DAW or another app is in front. Open Settings at the bottom, then turn Global Play On. The Global On / Off indicator at the top shows whether it is active.</source>
        <translation>Mit Global Play spielt deine Tastatur TAVRO, während deine DAW oder ein anderes Programm vorne ist. Öffne unten die Einstellungen und schalte Global Play an. Die Anzeige Global an / aus oben zeigt, ob es aktiv ist.</translation>
    </message>
    <message>
        <source>Your Global Play shortcut</source>
        <translation>Dein Global-Play-Kürzel</translation>
    </message>
    <message>
        <source>Press </source>
        <translation>Drücke </translation>
    </message>
    <message>
        <source> to toggle Global Play, even while working in your DAW. This is your current shortcut; change it in Settings &gt; Global Play Hotkey. Turn Global Play off before typing text in another app.</source>
        <translation>, um Global Play umzuschalten, auch während du in deiner DAW arbeitest. Das ist dein aktuelles Kürzel; du änderst es unter Einstellungen &gt; Global-Play-Hotkey. Schalte Global Play aus, bevor du in einem anderen Programm Text tippst.</translation>
    </message>
    <message>
        <source>Allow keyboard access</source>
        <translation>Tastaturzugriff erlauben</translation>
    </message>
    <message>
        <source>If Global Play does not respond, allow TAVRO in macOS System Settings &gt; Privacy &amp; Security &gt; Accessibility. Return to TAVRO and enable Global Play again. With Global Play off, you can still play while TAVRO is in front.</source>
        <translation>Wenn Global Play nicht reagiert, erlaube TAVRO in den macOS-Systemeinstellungen &gt; Datenschutz &amp; Sicherheit &gt; Bedienungshilfen. Kehre zu TAVRO zurück und schalte Global Play erneut an. Mit Global Play aus spielst du weiter, solange TAVRO vorne ist.</translation>
    </message>
    <message>
        <source>Global Play needs an X11 desktop session. If it does not respond, another program may already use the same keys: close it, return to TAVRO and enable Global Play again. With Global Play off, you can still play while TAVRO is in front.</source>
        <translation>Global Play braucht eine X11-Desktopsitzung. Wenn es nicht reagiert, belegt vielleicht ein anderes Programm dieselben Tasten: Schließe es, kehre zu TAVRO zurück und schalte Global Play erneut an. Mit Global Play aus spielst du weiter, solange TAVRO vorne ist.</translation>
    </message>
    <message>
        <source>Chords and melodies</source>
        <translation>Akkorde und Melodien</translation>
    </message>
    <message>
        <source>Hold, save and stop</source>
        <translation>Halten, sichern und stoppen</translation>
    </message>
    <message>
        <source>Hold sustains notes after release; Smart Hold replaces the previous chord as you play. Save and Load at the top manage presets. The red stop button at the top right stops all notes. Reopen this tour anytime with the ? button in the top bar.</source>
        <translation>Hold hält Noten nach dem Loslassen; Smart Hold ersetzt beim Spielen den vorigen Akkord. Sichern und Laden oben verwalten Presets. Der rote Stopp-Knopf oben rechts beendet alle Noten. Diese Tour öffnest du jederzeit wieder mit dem ?-Knopf in der oberen Leiste.</translation>
    </message>
    <message>
        <source>Quick Tour · </source>
        <translation>Kurze Tour · </translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Choose Root, Scale and Octave in the top row. Switch Chord on for one-key chords. Open Advanced for Chord Complexity and Strum. Split Mode lets the 1 and Q rows play melodies over chords on the lower two rows. </source>
        <translation>Wähle Grundton, Tonleiter und Oktave in der oberen Reihe. Schalte Akkord an für Akkorde auf einer Taste. Unter Erweitert findest du Akkordumfang und Strum. Im Split-Modus spielen die 1- und Q-Reihe Melodien über den Akkorden der unteren zwei Reihen. </translation>
    </message>
    <message>
        <source>While you play, Space holds the sustain pedal, ← and → move the octave (with Shift the melody&apos;s), ↑ and ↓ the velocity, and Page Up and Page Down the instrument.</source>
        <translation>Beim Spielen hält die Leertaste das Sustain-Pedal, ← und → verschieben die Oktave (mit Umschalt die der Melodie), ↑ und ↓ ändern den Anschlag, Bild auf und Bild ab wechseln das Instrument.</translation>
    </message>
</context>
<context>
    <name>UpdateCoordinator</name>
    <message>
        <source>Could not check for updates</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>TAVRO is up to date</source>
        <translation>TAVRO ist aktuell</translation>
    </message>
    <message>
        <source>Version %1 is the newest available version.</source>
        <translation>Version %1 ist die neueste verfügbare Version.</translation>
    </message>
</context>
<context>
    <name>UpdateError</name>
    <message>
        <source>The TAVRO update service is temporarily unavailable. Please try again later.</source>
        <translation>Der TAVRO-Update-Dienst ist vorübergehend nicht erreichbar. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>The downloaded update failed its security check.</source>
        <translation>Das geladene Update hat die Sicherheitsprüfung nicht bestanden.</translation>
    </message>
    <message>
        <source>The downloaded installer does not contain the expected TAVRO application.</source>
        <translation>Das geladene Installationsprogramm enthält nicht das erwartete TAVRO-Programm.</translation>
    </message>
    <message>
        <source>This build of TAVRO has no update feed.</source>
        <translation>Diese TAVRO-Version hat keinen Update-Feed.</translation>
    </message>
    <message>
        <source>The TAVRO update service redirected to an insecure address (not HTTPS); TAVRO did not follow it.</source>
        <translation>Der TAVRO-Update-Dienst leitete an eine unsichere Adresse (nicht HTTPS) weiter; TAVRO ist ihr nicht gefolgt.</translation>
    </message>
</context>
<context>
    <name>UpdateService</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>TAVRO Update</source>
        <translation>TAVRO-Update</translation>
    </message>
</context>
</TS>
