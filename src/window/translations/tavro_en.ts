<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AdvancedPerformanceTile</name>
    <message>
        <source>Chord Complexity</source>
        <translation>Chord Complexity</translation>
    </message>
    <message>
        <source>Controls the generated chord shape. Triad plays root, third, fifth. Inverted moves the root up. Tenth plays root plus the third one octave higher. Seventh adds a 7th. Ninth adds a 9th color. Eleventh adds an 11th color.</source>
        <translation>Controls the generated chord shape. Triad plays root, third, fifth. Inverted moves the root up. Tenth plays root plus the third one octave higher. Seventh adds a 7th. Ninth adds a 9th color. Eleventh adds an 11th color.</translation>
    </message>
    <message>
        <source>Max Notes</source>
        <translation>Max Notes</translation>
    </message>
    <message>
        <source>Limits how many notes TAVRO sends at once. Off allows the full generated chord and all held notes. Use values like 4 for synths with limited polyphony. Bassnote counts toward this limit.</source>
        <translation>Limits how many notes TAVRO sends at once. Off allows the full generated chord and all held notes. Use values like 4 for synths with limited polyphony. Bassnote counts toward this limit.</translation>
    </message>
    <message>
        <source>Strum</source>
        <translation>Strum</translation>
    </message>
    <message>
        <source>Spreads chord notes by a few milliseconds so chords feel more played and less perfectly quantized.</source>
        <translation>Spreads chord notes by a few milliseconds so chords feel more played and less perfectly quantized.</translation>
    </message>
    <message>
        <source>Split Mode</source>
        <translation>Split Mode</translation>
    </message>
    <message>
        <source>Uses the number and Q rows for single-note melodies while the A and Y rows keep playing chords. Melody notes ignore Hold, Smart Hold, Bassnote, Strum, and Chord Complexity.</source>
        <translation>Uses the number and Q rows for single-note melodies while the A and Y rows keep playing chords. Melody notes ignore Hold, Smart Hold, Bassnote, Strum, and Chord Complexity.</translation>
    </message>
    <message>
        <source>Melody Octave</source>
        <translation>Melody Octave</translation>
    </message>
    <message>
        <source>Smooth Centre</source>
        <translation>Smooth Centre</translation>
    </message>
    <message>
        <source>The note Smooth keeps its chords around, from C3 to C6; they stay within nine semitones of it. The Octave setting moves it too.</source>
        <translation>The note Smooth keeps its chords around, from C3 to C6; they stay within nine semitones of it. The Octave setting moves it too.</translation>
    </message>
</context>
<context>
    <name>AppMenuBar</name>
    <message>
        <source>Check for Updates...</source>
        <translation>Check for Updates...</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Quit TAVRO</source>
        <translation>Quit TAVRO</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revert to Saved</translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation>Rename Preset…</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Delete Preset</translation>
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
        <translation>Adds the detected root note below what you play. Choose -1 or -2 octaves for the bass note depth.</translation>
    </message>
</context>
<context>
    <name>BuiltInSound</name>
    <message>
        <source>The soundfont file is missing.</source>
        <translation>The soundfont file is missing.</translation>
    </message>
    <message>
        <source>The soundfont file cannot be read.</source>
        <translation>The soundfont file cannot be read.</translation>
    </message>
    <message>
        <source>The soundfont is not a regular file.</source>
        <translation>The soundfont is not a regular file.</translation>
    </message>
    <message>
        <source>The soundfont file is damaged or not a soundfont.</source>
        <translation>The soundfont file is damaged or not a soundfont.</translation>
    </message>
</context>
<context>
    <name>BuiltInSoundControl</name>
    <message>
        <source>Needs a JACK server</source>
        <translation>Needs a JACK server</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>© 2026 The TAVRO developers</source>
        <translation>© 2026 The TAVRO developers</translation>
    </message>
</context>
<context>
    <name>DestinationListModel</name>
    <message>
        <source>TAVRO Out (virtual)</source>
        <translation>TAVRO Out (virtual)</translation>
    </message>
    <message>
        <source> (not available)</source>
        <translation> (not available)</translation>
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
        <translation>No X11 display to take keys from.</translation>
    </message>
    <message>
        <source>Another program holds the hotkey or a playing key.</source>
        <translation>Another program holds the hotkey or a playing key.</translation>
    </message>
    <message>
        <source>A Wayland session lets no program hear keys typed into other programs.</source>
        <translation>A Wayland session lets no program hear keys typed into other programs.</translation>
    </message>
    <message>
        <source>Global Play off</source>
        <translation>Global Play off</translation>
    </message>
    <message>
        <source>Global Play ready</source>
        <translation>Global Play ready</translation>
    </message>
    <message>
        <source>Global Play on</source>
        <translation>Global Play on</translation>
    </message>
    <message>
        <source>Global Play unavailable</source>
        <translation>Global Play unavailable</translation>
    </message>
</context>
<context>
    <name>GlobalPlayHotkey</name>
    <message>
        <source>Already a playing key</source>
        <translation>Already a playing key</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Global Play unavailable</source>
        <translation>Global Play unavailable</translation>
    </message>
    <message>
        <source>Global On (</source>
        <translation>Global On (</translation>
    </message>
    <message>
        <source>Global Off (</source>
        <translation>Global Off (</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Show TAVRO tour</source>
        <translation>Show TAVRO tour</translation>
    </message>
    <message>
        <source>Chord: </source>
        <translation>Chord: </translation>
    </message>
    <message>
        <source>All notes off</source>
        <translation>All notes off</translation>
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
        <translation>Hold keeps notes latched until you press them again. Smart Hold sustains the current chord cluster until a new chord starts.</translation>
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
        <translation>Press a key...</translation>
    </message>
</context>
<context>
    <name>MainControlsRow</name>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Sets the root note of the selected scale. For example, C makes the keyboard play from C.</source>
        <translation>Sets the root note of the selected scale. For example, C makes the keyboard play from C.</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Chooses which notes are available on the keyboard, such as Chromatic, Major, Minor, Dorian, or Blues.</source>
        <translation>Chooses which notes are available on the keyboard, such as Chromatic, Major, Minor, Dorian, or Blues.</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Turns chord generation on or off. Chord Complexity chooses how rich the chord becomes.</source>
        <translation>Turns chord generation on or off. Chord Complexity chooses how rich the chord becomes.</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Moves the whole keyboard up or down in octaves.</source>
        <translation>Moves the whole keyboard up or down in octaves.</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Sets how hard MIDI notes are played. Higher values sound louder or brighter on many instruments.</source>
        <translation>Sets how hard MIDI notes are played. Higher values sound louder or brighter on many instruments.</translation>
    </message>
    <message>
        <source>Humanize</source>
        <translation>Humanize</translation>
    </message>
    <message>
        <source>Adds small random velocity changes so repeated notes feel less robotic.</source>
        <translation>Adds small random velocity changes so repeated notes feel less robotic.</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>The program sent on the MIDI Channel and its General MIDI instrument. Page Up and Page Down step through the programs.</source>
        <translation>The program sent on the MIDI Channel and its General MIDI instrument. Page Up and Page Down step through the programs.</translation>
    </message>
</context>
<context>
    <name>MidiOutputManager</name>
    <message>
        <source>MIDI server disconnected</source>
        <translation>MIDI server disconnected</translation>
    </message>
    <message>
        <source>Output missing: notes lost</source>
        <translation>Output missing: notes lost</translation>
    </message>
    <message>
        <source>No MIDI system found</source>
        <translation>No MIDI system found</translation>
    </message>
    <message>
        <source>MIDI server not responding</source>
        <translation>MIDI server not responding</translation>
    </message>
    <message>
        <source>MIDI client error %1</source>
        <translation>MIDI client error %1</translation>
    </message>
    <message>
        <source>MIDI port error %1</source>
        <translation>MIDI port error %1</translation>
    </message>
    <message>
        <source>Virtual output error %1</source>
        <translation>Virtual output error %1</translation>
    </message>
    <message>
        <source>MIDI ready</source>
        <translation>MIDI ready</translation>
    </message>
    <message>
        <source>Virtual output active</source>
        <translation>Virtual output active</translation>
    </message>
    <message>
        <source>Panic sent</source>
        <translation>Panic sent</translation>
    </message>
</context>
<context>
    <name>OnOffSwitch</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>PerformanceChoices</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Same</translation>
    </message>
    <message>
        <source>Chromatic</source>
        <translation>Chromatic</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation>Natural Minor</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Harmonic Minor</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Melodic Minor</translation>
    </message>
    <message>
        <source>Dorian</source>
        <translation>Dorian</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Phrygian</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydian</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydian</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrian</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Major Pentatonic</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Minor Pentatonic</translation>
    </message>
    <message>
        <source>Blues Minor</source>
        <translation>Blues Minor</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>QWERTZ (German)</source>
        <translation>QWERTZ (German)</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triad</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>Tenth</source>
        <translation>Tenth</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Seventh</translation>
    </message>
    <message>
        <source>Ninth</source>
        <translation>Ninth</translation>
    </message>
    <message>
        <source>Eleventh</source>
        <translation>Eleventh</translation>
    </message>
</context>
<context>
    <name>PresetLibrary</name>
    <message>
        <source>Load TAVRO Preset</source>
        <translation>Load TAVRO Preset</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save TAVRO Preset</source>
        <translation>Save TAVRO Preset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>TAVRO could not load the preset file %1: %2</source>
        <translation>TAVRO could not load the preset file %1: %2</translation>
    </message>
    <message>
        <source>Do you want to update the preset “%1” with the changed settings?</source>
        <translation>Do you want to update the preset “%1” with the changed settings?</translation>
    </message>
    <message>
        <source>Or save them as a preset file of their own.</source>
        <translation>Or save them as a preset file of their own.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>The file and the custom preset of that name are replaced.</source>
        <translation>The file and the custom preset of that name are replaced.</translation>
    </message>
    <message>
        <source>The file is replaced.</source>
        <translation>The file is replaced.</translation>
    </message>
    <message>
        <source>A preset named “%1” already exists. Do you want to replace it?</source>
        <translation>A preset named “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>The custom preset of that name is replaced.</source>
        <translation>The custom preset of that name is replaced.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>TAVRO could not save the preset file %1: %2</source>
        <translation>TAVRO could not save the preset file %1: %2</translation>
    </message>
</context>
<context>
    <name>PresetListModel</name>
    <message>
        <source>%1 — edited</source>
        <translation>%1 — edited</translation>
    </message>
</context>
<context>
    <name>RenamePresetDialog</name>
    <message>
        <source>Rename Preset</source>
        <translation>Rename Preset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>SettingsRow</name>
    <message>
        <source>MIDI Output</source>
        <translation>MIDI Output</translation>
    </message>
    <message>
        <source>Selects where TAVRO sends MIDI notes, such as TAVRO Out, IAC Driver, or another MIDI destination.</source>
        <translation>Selects where TAVRO sends MIDI notes, such as TAVRO Out, IAC Driver, or another MIDI destination.</translation>
    </message>
    <message>
        <source>Selects where TAVRO sends MIDI notes, such as TAVRO Out, a synth, or your DAW&apos;s MIDI input.</source>
        <translation>Selects where TAVRO sends MIDI notes, such as TAVRO Out, a synth, or your DAW&apos;s MIDI input.</translation>
    </message>
    <message>
        <source> is not there. TAVRO sends to it again as soon as it returns, or choose another output.</source>
        <translation> is not there. TAVRO sends to it again as soon as it returns, or choose another output.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Sets the MIDI channel used for note output.</source>
        <translation>Sets the MIDI channel used for note output.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Chooses the physical computer keyboard layout. Use QWERTZ for German keyboards.</source>
        <translation>Chooses the physical computer keyboard layout. Use QWERTZ for German keyboards.</translation>
    </message>
    <message>
        <source>Global Play</source>
        <translation>Global Play</translation>
    </message>
    <message>
        <source>Turns background keyboard capture on or off, so TAVRO can keep playing while another app is active.</source>
        <translation>Turns background keyboard capture on or off, so TAVRO can keep playing while another app is active.</translation>
    </message>
    <message>
        <source>Global Play Hotkey</source>
        <translation>Global Play Hotkey</translation>
    </message>
    <message>
        <source>Sets the key that toggles Global Play on or off while another app is in front.</source>
        <translation>Sets the key that toggles Global Play on or off while another app is in front.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Starts TAVRO automatically when you log in to your Mac. You can also change this in macOS Login Items.</source>
        <translation>Starts TAVRO automatically when you log in to your Mac. You can also change this in macOS Login Items.</translation>
    </message>
    <message>
        <source>Starts TAVRO automatically when you log in. You can also change this in your desktop&apos;s startup applications settings.</source>
        <translation>Starts TAVRO automatically when you log in. You can also change this in your desktop&apos;s startup applications settings.</translation>
    </message>
    <message>
        <source>Melody Channel</source>
        <translation>Melody Channel</translation>
    </message>
    <message>
        <source>Sets the MIDI channel of the melody half in Split Mode, so that it can play another instrument. Same plays it on the MIDI channel.</source>
        <translation>Sets the MIDI channel of the melody half in Split Mode, so that it can play another instrument. Same plays it on the MIDI channel.</translation>
    </message>
    <message>
        <source>They hold the sustain pedal and step the octave, velocity and program. Press another key for the hotkey.</source>
        <translation>They hold the sustain pedal and step the octave, velocity and program. Press another key for the hotkey.</translation>
    </message>
    <message>
        <source>Nobody is listening to TAVRO Out</source>
        <translation>Nobody is listening to TAVRO Out</translation>
    </message>
    <message>
        <source>Play through the built-in sound</source>
        <translation>Play through the built-in sound</translation>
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
        <translation>Leads each chord from the one before, as a pianist would: shared notes stay and the other voices move by the smallest steps. The first chord, and the first after two seconds of silence, plays as the key voices it. Smooth Centre in Advanced sets where the chords stay.</translation>
    </message>
    <message>
        <source>Show Inversions</source>
        <translation>Show Inversions</translation>
    </message>
    <message>
        <source>Adds the lowest note to the chord name when it is not the root, as in Am/C.</source>
        <translation>Adds the lowest note to the chord name when it is not the root, as in Am/C.</translation>
    </message>
</context>
<context>
    <name>SoundRow</name>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Plays what TAVRO sends with its own General MIDI synth, through the system&apos;s speakers. The MIDI output stays as it is.</source>
        <translation>Plays what TAVRO sends with its own General MIDI synth, through the system&apos;s speakers. The MIDI output stays as it is.</translation>
    </message>
    <message>
        <source>The built-in sound plays through JACK; TAVRO uses the ALSA sequencer or no MIDI system now.</source>
        <translation>The built-in sound plays through JACK; TAVRO uses the ALSA sequencer or no MIDI system now.</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Chooses the instrument the sound plays on every channel but the drums&apos;. Program changes that TAVRO sends choose again.</source>
        <translation>Chooses the instrument the sound plays on every channel but the drums&apos;. Program changes that TAVRO sends choose again.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Sets how loud the built-in sound plays.</source>
        <translation>Sets how loud the built-in sound plays.</translation>
    </message>
    <message>
        <source>Soundfont</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>Chooses the soundfont file (.sf2 or .sf3) the sound plays.</source>
        <translation>Chooses the soundfont file (.sf2 or .sf3) the sound plays.</translation>
    </message>
    <message>
        <source>Choose Soundfont…</source>
        <translation>Choose Soundfont…</translation>
    </message>
    <message>
        <source>Choose Soundfont</source>
        <translation>Choose Soundfont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3)</source>
        <translation>Soundfonts (*.sf2 *.sf3)</translation>
    </message>
    <message>
        <source>As Programs Choose</source>
        <translation>As Programs Choose</translation>
    </message>
</context>
<context>
    <name>TAVROUpdateView</name>
    <message>
        <source>TAVRO Update</source>
        <translation>TAVRO Update</translation>
    </message>
    <message>
        <source>  to  </source>
        <translation>  to  </translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>What&apos;s new</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Download and Open Installer</source>
        <translation>Download and Open Installer</translation>
    </message>
</context>
<context>
    <name>TutorialSheet</name>
    <message>
        <source>Welcome to TAVRO</source>
        <translation>Welcome to TAVRO</translation>
    </message>
    <message>
        <source>TAVRO sends MIDI notes; it does not make sound itself. In your DAW, load an instrument and enable TAVRO Out as its MIDI input. Open Settings at the bottom of TAVRO to check MIDI Output.</source>
        <translation>TAVRO sends MIDI notes; it does not make sound itself. In your DAW, load an instrument and enable TAVRO Out as its MIDI input. Open Settings at the bottom of TAVRO to check MIDI Output.</translation>
    </message>
    <message>
        <source>Play inside your DAW</source>
        <translation>Play inside your DAW</translation>
    </message>
    <message>
        <source>Global Play lets your keyboard play TAVRO while your DAW or another app is in front. Open Settings at the bottom, then turn Global Play On. The Global On / Off indicator at the top shows whether it is active.</source>
        <translation>Global Play lets your keyboard play TAVRO while your DAW or another app is in front. Open Settings at the bottom, then turn Global Play On. The Global On / Off indicator at the top shows whether it is active.</translation>
    </message>
    <message>
        <source>Your Global Play shortcut</source>
        <translation>Your Global Play shortcut</translation>
    </message>
    <message>
        <source>Press </source>
        <translation>Press </translation>
    </message>
    <message>
        <source> to toggle Global Play, even while working in your DAW. This is your current shortcut; change it in Settings &gt; Global Play Hotkey. Turn Global Play off before typing text in another app.</source>
        <translation> to toggle Global Play, even while working in your DAW. This is your current shortcut; change it in Settings &gt; Global Play Hotkey. Turn Global Play off before typing text in another app.</translation>
    </message>
    <message>
        <source>Allow keyboard access</source>
        <translation>Allow keyboard access</translation>
    </message>
    <message>
        <source>If Global Play does not respond, allow TAVRO in macOS System Settings &gt; Privacy &amp; Security &gt; Accessibility. Return to TAVRO and enable Global Play again. With Global Play off, you can still play while TAVRO is in front.</source>
        <translation>If Global Play does not respond, allow TAVRO in macOS System Settings &gt; Privacy &amp; Security &gt; Accessibility. Return to TAVRO and enable Global Play again. With Global Play off, you can still play while TAVRO is in front.</translation>
    </message>
    <message>
        <source>Global Play needs an X11 desktop session. If it does not respond, another program may already use the same keys: close it, return to TAVRO and enable Global Play again. With Global Play off, you can still play while TAVRO is in front.</source>
        <translation>Global Play needs an X11 desktop session. If it does not respond, another program may already use the same keys: close it, return to TAVRO and enable Global Play again. With Global Play off, you can still play while TAVRO is in front.</translation>
    </message>
    <message>
        <source>Chords and melodies</source>
        <translation>Chords and melodies</translation>
    </message>
    <message>
        <source>Hold, save and stop</source>
        <translation>Hold, save and stop</translation>
    </message>
    <message>
        <source>Hold sustains notes after release; Smart Hold replaces the previous chord as you play. Save and Load at the top manage presets. The red stop button at the top right stops all notes. Reopen this tour anytime with the ? button in the top bar.</source>
        <translation>Hold sustains notes after release; Smart Hold replaces the previous chord as you play. Save and Load at the top manage presets. The red stop button at the top right stops all notes. Reopen this tour anytime with the ? button in the top bar.</translation>
    </message>
    <message>
        <source>Quick Tour · </source>
        <translation>Quick Tour · </translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Choose Root, Scale and Octave in the top row. Switch Chord on for one-key chords. Open Advanced for Chord Complexity and Strum. Split Mode lets the 1 and Q rows play melodies over chords on the lower two rows. </source>
        <translation>Choose Root, Scale and Octave in the top row. Switch Chord on for one-key chords. Open Advanced for Chord Complexity and Strum. Split Mode lets the 1 and Q rows play melodies over chords on the lower two rows. </translation>
    </message>
    <message>
        <source>While you play, Space holds the sustain pedal, ← and → move the octave (with Shift the melody&apos;s), ↑ and ↓ the velocity, and Page Up and Page Down the instrument.</source>
        <translation>While you play, Space holds the sustain pedal, ← and → move the octave (with Shift the melody&apos;s), ↑ and ↓ the velocity, and Page Up and Page Down the instrument.</translation>
    </message>
</context>
<context>
    <name>UpdateCoordinator</name>
    <message>
        <source>Could not check for updates</source>
        <translation>Could not check for updates</translation>
    </message>
    <message>
        <source>TAVRO is up to date</source>
        <translation>TAVRO is up to date</translation>
    </message>
    <message>
        <source>Version %1 is the newest available version.</source>
        <translation>Version %1 is the newest available version.</translation>
    </message>
</context>
<context>
    <name>UpdateError</name>
    <message>
        <source>The TAVRO update service is temporarily unavailable. Please try again later.</source>
        <translation>The TAVRO update service is temporarily unavailable. Please try again later.</translation>
    </message>
    <message>
        <source>The downloaded update failed its security check.</source>
        <translation>The downloaded update failed its security check.</translation>
    </message>
    <message>
        <source>The downloaded installer does not contain the expected TAVRO application.</source>
        <translation>The downloaded installer does not contain the expected TAVRO application.</translation>
    </message>
    <message>
        <source>This build of TAVRO has no update feed.</source>
        <translation>This build of TAVRO has no update feed.</translation>
    </message>
    <message>
        <source>The TAVRO update service redirected to an insecure address (not HTTPS); TAVRO did not follow it.</source>
        <translation>The TAVRO update service redirected to an insecure address (not HTTPS); TAVRO did not follow it.</translation>
    </message>
</context>
<context>
    <name>UpdateService</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>TAVRO Update</source>
        <translation>TAVRO Update</translation>
    </message>
</context>
</TS>
