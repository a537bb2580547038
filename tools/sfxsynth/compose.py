#!/usr/bin/env python3
"""Writes the music recipes content/sounds/music_*.txt from the pieces described below.

Each piece is a key, a tempo and a list of sections; a section names its chords (one a bar, as degrees
of its own key, so a section may move to another key), the melody's motif and how it is varied, how
loud it is and which instruments play. The melody is built from its motif over the harmony: the motif's
contour is placed on the chord tones of each bar and varied by sequence, inversion, augmentation or
ornament, so a returning section carries the same tune grown, not a copy. The output is ordinary recipe
text for tools/sfxsynth; run this script again after changing a piece and commit both.

    tools/sfxsynth/compose.py content/sounds
"""
import os
import random
import sys

NOTE_NAMES_SHARP = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
NOTE_NAMES_FLAT = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"]
SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}
PITCH = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def tonic_of(text):
    """'D' → 2, 'Bb' → 10, 'F#' → 6."""
    value = PITCH[text[0]]
    if len(text) > 1:
        value += 1 if text[1] == "#" else -1
    return value % 12


def name(midi, flats):
    names = NOTE_NAMES_FLAT if flats else NOTE_NAMES_SHARP
    return "%s%d" % (names[midi % 12], midi // 12 - 1)


class Key:
    def __init__(self, tonic, mode):
        self.tonic = tonic_of(tonic)
        self.mode = mode
        self.scale = SCALES[mode]
        minor_flats = ("D", "G", "C", "F", "Bb", "Eb")
        self.flats = tonic in ("F", "Bb", "Eb", "Ab", "Db") or (mode != "major" and tonic in minor_flats)

    def degree(self, step, octave):
        """The MIDI note of scale step `step` (0-based, may run past 6 or below 0) in octave `octave`."""
        octave_shift, index = divmod(step, 7)
        return 12 * (octave + 1 + octave_shift) + self.tonic + self.scale[index]

    def chord(self, token, octave):
        """A chord from a degree token: 'i', 'iv', 'V' (raised third in minor), 'bVII', 'VI7'."""
        seventh = token.endswith("7")
        core = token.rstrip("7")
        roman = ["i", "ii", "iii", "iv", "v", "vi", "vii"]
        root = roman.index(core.lower())
        notes = [self.degree(root, octave), self.degree(root + 2, octave), self.degree(root + 4, octave)]
        if seventh:
            notes.append(self.degree(root + 6, octave))
        if core == "V" and self.mode in ("minor", "dorian"):
            notes[1] = notes[0] + 4  # the dominant's leading tone
        return notes


class Piece:
    def __init__(self, name_, title, tonic, mode, bpm, seed, loop=False):
        self.name = name_
        self.title = title
        self.key = Key(tonic, mode)
        self.bpm = bpm
        self.eighth = 30.0 / bpm
        self.bar = self.eighth * 8
        self.seed = seed
        self.loop = loop
        self.sections = []

    def section(self, label, chords, motif, variation="plain", level=0.0, play=(), key=None, octave=5):
        self.sections.append(dict(label=label, chords=chords.split(), motif=motif, variation=variation,
                                  level=level, play=set(play.split()) if isinstance(play, str) else set(play),
                                  key=key or self.key, octave=octave))
        return self


# Motifs: (eighths from the bar's start, steps above the chord's root in its scale, eighths held).
MOTIFS = {
    "call": [(0, 0, 2), (2, 2, 1), (3, 4, 1), (4, 5, 3), (7, 4, 1)],
    "answer": [(0, 4, 3), (3, 3, 1), (4, 2, 2), (6, 1, 1), (7, 0, 1)],
    "march": [(0, 0, 1), (1, 0, 1), (2, 2, 2), (4, 4, 1), (5, 2, 1), (6, 4, 2)],
    "lament": [(0, 4, 4), (4, 3, 2), (6, 2, 2)],
    "rise": [(0, 0, 2), (2, 1, 2), (4, 2, 2), (6, 4, 2)],
    "hymn": [(0, 2, 4), (4, 4, 2), (6, 5, 2)],
    "drift": [(0, 4, 6), (6, 2, 2)],
    "dance": [(0, 0, 1), (1, 2, 1), (2, 4, 1), (3, 2, 1), (4, 5, 2), (6, 4, 1), (7, 2, 1)],
    "fanfare": [(0, 0, 1), (1, 0, 1), (2, 0, 1), (3, 2, 3), (6, 4, 2)],
    "sigh": [(0, 5, 3), (3, 4, 3), (6, 2, 2)],
}


def vary(motif, variation, bar, rng):
    """The motif as it sounds in bar `bar` of a section under `variation`."""
    notes = list(motif)
    if variation == "sequence":  # climbs a step every second bar, falls back every fourth
        shift = (bar // 2) % 2 + (1 if bar % 4 == 3 else 0)
        notes = [(t, s + shift, d) for t, s, d in notes]
    elif variation == "invert":
        top = max(s for _, s, _ in notes)
        notes = [(t, top - s, d) for t, s, d in notes]
    elif variation == "augment":  # the first half of the motif over the whole bar
        notes = [(t * 2, s, d * 2) for t, s, d in notes if t < 4]
    elif variation == "ornament":  # passing notes fill the gaps
        filled = []
        for i, (t, s, d) in enumerate(notes):
            if d >= 2 and rng.random() < 0.7:
                filled.append((t, s, 1))
                filled.append((t + 1, s + rng.choice((-1, 1)), d - 1))
            else:
                filled.append((t, s, d))
        notes = filled
    elif variation == "sparse":
        notes = [n for i, n in enumerate(notes) if i % 2 == 0]
    if bar % 4 == 3 and variation != "augment":  # phrases end on a held note
        last = notes[-1]
        notes = [n for n in notes if n[0] < 6] + [(6, last[1] - 1, 2)]
    return notes


class Writer:
    """Turns a piece into recipe lines: one layer per instrument and section."""

    def __init__(self, piece):
        self.piece = piece
        self.lines = []
        self.rng = random.Random(piece.seed)

    def pattern(self, steps):
        return '"' + " ".join(steps) + '"'

    def emit(self, comment, words):
        self.lines.append("  # " + comment)
        self.lines.append("  " + words)

    def notes_to_steps(self, events, count, flats):
        """events: (eighth, [midi...]) → a step list of `count` eighths."""
        steps = ["."] * count
        for at, chord in events:
            if 0 <= at < count and chord:
                steps[at] = "+".join(name(m, flats) for m in sorted(set(chord)))
        return steps

    def write_section(self, index, section, start):
        p = self.piece
        key = section["key"]
        flats = key.flats
        chords = section["chords"]
        bars = len(chords)
        count = bars * 8
        e = p.eighth
        level = section["level"]
        play = section["play"]
        self.lines.append("")
        self.lines.append("  section %s at %.4f   # %d bars, %s %s" % (
            section["label"].lower(), start, bars, NOTE_NAMES_FLAT[key.tonic] if flats else NOTE_NAMES_SHARP[key.tonic],
            key.mode))
        chord_notes = [key.chord(c, 3) for c in chords]

        def lv(db):
            return "%.1f" % (db + level)

        if "pad" in play:
            events = []
            previous = None
            for b, notes in enumerate(chord_notes):
                voiced = self.voice_lead(previous, notes)
                previous = voiced
                events.append((b * 8, voiced))
            self.emit("strings: a chord a bar, voice-led", "tone voice strings unison 3 14 spread 0.8 len %.4f level %s pan 0 pattern %s every %.4f" % (
                p.bar * 1.08, lv(-13), self.pattern(self.notes_to_steps(events, count, flats)), e))
        if "bass" in play:
            events = []
            style = "walk" if "walk" in play else "root"
            for b, notes in enumerate(chord_notes):
                root = notes[0] - 12
                if root < 36:
                    root += 12
                if style == "walk":
                    events += [(b * 8, [root]), (b * 8 + 3, [root + 7]), (b * 8 + 4, [root + 12]), (b * 8 + 6, [root + 7])]
                else:
                    events += [(b * 8, [root]), (b * 8 + 4, [root + (7 if b % 2 else 12)])]
            self.emit("bass: plucked roots and fifths", "tone voice pluck len %.4f decay 2.0 level %s pan -0.05 pattern %s every %.4f" % (
                e * 4, lv(-6), self.pattern(self.notes_to_steps(events, count, flats)), e))
        if "arp" in play:
            events = []
            shapes = [(0, 0), (1, 1), (2, 2), (3, 1), (4, 3), (5, 2), (6, 1), (7, 2)]
            for b, notes in enumerate(chord_notes):
                tones = [n + 12 for n in notes] + [notes[0] + 24]
                for at, which in shapes:
                    if "halfarp" in play and at % 2:
                        continue
                    events.append((b * 8 + at, [tones[which % len(tones)]]))
            self.emit("plucked arpeggio", "tone voice pluck len %.4f level %s pan 0.55 pattern %s every %.4f" % (
                e * 3, lv(-12), self.pattern(self.notes_to_steps(events, count, flats)), e))
        if "tune" in play or "tunebrass" in play:
            short, held = [], []
            previous = None
            for b, notes in enumerate(chord_notes):
                root_step = self.step_of(key, notes[0])
                motif = vary(MOTIFS[section["motif"]], section["variation"], b, self.rng)
                # The bar's motif starts in the octave nearest the last note, so the line moves by
                # steps and small leaps across the bar lines instead of jumping back to one register;
                # a pull towards the middle keeps rising motifs from climbing out of it.
                base = root_step
                while key.degree(base, -1) < 60:
                    base += 7
                if previous is not None:
                    first = motif[0][1]
                    options = [base + 7 * k for k in (-1, 0, 1)]
                    options = [o for o in options if 62 <= key.degree(o + first, -1) <= 77] or [base]
                    # near the last note, pulled back towards the middle of the register
                    base = min(options, key=lambda o: abs(key.degree(o + first, -1) - previous) +
                               0.8 * abs(key.degree(o + first, -1) - 67))
                for at, s, d in motif:
                    if at >= 8:
                        continue
                    midi = key.degree(base + s, -1) + (12 if section["octave"] > 5 else 0)
                    if midi < 57:  # under the strings' chords the tune would be lost
                        midi += 12
                    previous = midi
                    (held if d >= 3 else short).append((b * 8 + at, [midi], d))
            instrument = "voice brass" if "tunebrass" in play else "harmonics 6 rolloff 1.4 vibrato 5.5 0.004 lowpass 3200"
            pan = "-0.3" if "tunebrass" in play else "0.3"
            self.emit("tune, short notes", "tone %s len %.4f attack 0.015 decay 2.2 release 0.08 level %s pan %s pattern %s every %.4f" % (
                instrument, e * 1.9, lv(-5), pan, self.pattern(self.notes_to_steps([(a, m) for a, m, _ in short], count, flats)), e))
            if held:
                self.emit("tune, held notes", "tone %s len %.4f attack 0.03 decay 4.0 release 0.2 level %s pan %s pattern %s every %.4f" % (
                    instrument, e * 3.6, lv(-5), pan, self.pattern(self.notes_to_steps([(a, m) for a, m, _ in held], count, flats)), e))
        if "counter" in play:
            events = []
            for b, notes in enumerate(chord_notes):
                third = notes[1] + 12
                events += [(b * 8 + 2, [third]), (b * 8 + 6, [notes[2] + 12 if b % 2 else notes[0] + 12])]
            self.emit("counter line, low brass", "tone voice brass len %.4f level %s pan -0.5 pattern %s every %.4f" % (
                e * 3.5, lv(-12), self.pattern(self.notes_to_steps(events, count, flats)), e))
        if "horns" in play:
            events = []
            for b, notes in enumerate(chord_notes):
                events.append((b * 8, [notes[0] + 12, notes[1] + 12, notes[2] + 12]))
                if b % 2 == 1:
                    events.append((b * 8 + 6, [notes[0] + 12, notes[2] + 12]))
            self.emit("brass chords", "tone voice brass len %.4f level %s pan -0.3 pattern %s every %.4f" % (
                e * 5, lv(-11), self.pattern(self.notes_to_steps(events, count, flats)), e))
        if "timpani" in play:
            events = []
            for b, notes in enumerate(chord_notes):
                root = notes[0] - 12
                while root < 41:
                    root += 12
                events.append((b * 8, [root]))
                if b % 4 == 3:
                    events += [(b * 8 + 5, [root + 7]), (b * 8 + 6, [root + 7]), (b * 8 + 7, [root + 7])]
            self.emit("timpani", "tone voice timpani len 2.0 level %s pan -0.2 pattern %s every %.4f" % (
                lv(-7), self.pattern(self.notes_to_steps(events, count, flats)), e))
        if "snare" in play or "brush" in play:
            soft = "brush" in play
            bar_steps = ". . x . . . x ." if soft else ". . x . . o x o"
            steps = []
            for b in range(bars):
                steps += (bar_steps if b % 4 != 3 or soft else "x o x o x x x x").split()
            self.emit("snare", "noise voice snare len 0.35 level %s pan -0.15 pattern %s every %.4f" % (
                lv(-20 if soft else -15), self.pattern(steps), e))
        if "kick" in play:
            steps = []
            for b in range(bars):
                steps += "x . . . x . . .".split()
            self.emit("low drum", "tone freq 68 to 42 len 0.3 attack 0.002 decay 0.26 harmonics 2 level %s pattern %s every %.4f" % (
                lv(-8), self.pattern(steps), e))
        if "ride" in play:
            steps = []
            for b in range(bars):
                steps += "x o x o x o x o".split()
            self.emit("ride", "noise voice cymbal freq 520 len 0.5 decay 0.6 level %s pan 0.35 pattern %s every %.4f" % (
                lv(-27), self.pattern(steps), e))
        if "crash" in play:
            self.emit("crash at the section's start", "noise voice cymbal len 3.0 level %s pan 0.3 at 0" % lv(-16))
        return bars * p.bar

    @staticmethod
    def step_of(key, midi):
        """The scale step (from the tonic, counted in octaves from C-1) nearest below `midi`."""
        best = 0
        for step in range(-7, 70):
            if key.degree(step, -1) <= midi:
                best = step
        return best

    @staticmethod
    def voice_lead(previous, notes):
        """The inversion of `notes` (around octave 3–4) closest to the previous chord."""
        candidates = []
        for inversion in range(len(notes)):
            voiced = sorted(n + (12 if i < inversion else 0) for i, n in enumerate(notes))
            for shift in (0, 12):
                candidates.append([n + shift for n in voiced])
        candidates = [c for c in candidates if 50 <= c[0] and c[-1] <= 74] or candidates
        if previous is None:
            return min(candidates, key=lambda c: abs(sum(c) / len(c) - 62))
        return min(candidates, key=lambda c: sum(abs(a - b) for a, b in zip(sorted(c), sorted(previous))))

    def write(self):
        p = self.piece
        total = sum(len(s["chords"]) for s in p.sections) * p.bar
        head = [
            "# %s" % p.title,
            "# Written by tools/sfxsynth/compose.py; change the piece there and run it again.",
            "# %s %s, %d beats a minute: a bar lasts %.4f s; form %s." % (
                NOTE_NAMES_FLAT[p.key.tonic] if p.key.flats else NOTE_NAMES_SHARP[p.key.tonic], p.key.mode, p.bpm,
                p.bar, " ".join(s["label"] for s in p.sections)),
            "",
            "sound %s" % p.name,
            "  length %.4f" % (total if p.loop else total + 1.5),
        ]
        if p.loop:
            head.append("  loop crossfade 1")
        head += ["  room 0.62 0.28", "  loudness -17", "  peak -3", "  humanise 0.008 2.5"]
        self.lines = head
        at = 0.0
        for index, section in enumerate(p.sections):
            at += self.write_section(index, section, at)
        if not p.loop:
            # The last chord rings out over the final bar.
            last = p.sections[-1]
            notes = last["key"].chord(last["chords"][-1], 3)
            self.lines.append("")
            self.lines.append("  # the closing chord")
            # counted from the start of the last section, as every layer under it
            self.lines.append("  tone voice strings at %.4f len %.4f release 1.5 level -12 pattern \"%s\" every 1" % (
                (len(last["chords"]) - 1) * p.bar, p.bar + 1.5, "+".join(name(n + 12, last["key"].flats) for n in notes)))
        return "\n".join(self.lines) + "\n"


def pieces():
    out = []
    # The menu: a slow march in D minor, looping back into its intro.
    menu = Piece("music_menu", "The menu: a slow march that loops without a seam.", "D", "minor", 84, 11, loop=True)
    menu.section("intro", "i i VI VI iv iv V V", "drift", "sparse", -3, "pad arp halfarp")
    menu.section("A", "i VI III VII i iv V i", "call", "plain", 0, "pad bass arp tune brush")
    menu.section("B", "iv i VI III iv VII III V", "answer", "ornament", 1, "pad bass walk counter tune snare kick", key=Key("D", "minor"))
    menu.section("C", "i vi ii V I vi ii V", "hymn", "augment", 0, "pad bass arp tune ride", key=Key("F", "major"))
    menu.section("A2", "i VI III VII i iv V i", "call", "sequence", 2, "pad bass horns tunebrass timpani snare kick crash")
    menu.section("bridge", "VI VI iv iv V V V V", "lament", "plain", -2, "pad arp timpani")
    out.append(menu)

    theme = Piece("music_main_theme", "The main theme: a brass call over strings, growing to a full statement.", "C", "minor", 92, 23)
    theme.section("intro", "i i iv iv", "fanfare", "sparse", -2, "pad timpani crash")
    theme.section("A", "i VII VI V i VII VI V", "fanfare", "plain", 0, "pad bass tunebrass timpani snare kick")
    theme.section("B", "IV I V vi IV I ii V", "rise", "sequence", 1, "pad bass walk counter tune arp ride", key=Key("Eb", "major"))
    theme.section("A2", "i VII VI V i iv V i", "fanfare", "ornament", 2, "pad bass horns tunebrass timpani snare kick crash")
    theme.section("ending", "iv V i i", "hymn", "augment", 1, "pad horns timpani crash")
    out.append(theme)

    calm = "pad arp"
    matches = [
        ("music_ingame_1", "Match 1: a patient patrol in A minor.", "A", "minor", 76, 31,
         [("intro", "i i VI VI", "drift", "sparse", -3, calm, None),
          ("A", "i VI III VII i VI iv V", "call", "plain", 0, "pad bass arp tune brush", None),
          ("B", "I vi IV V I vi ii V", "rise", "sequence", 0, "pad bass walk tune brush ride", ("C", "major")),
          ("A2", "i VI III VII i VI iv V", "call", "ornament", 1, "pad bass counter tune brush kick", None),
          ("breakdown", "iv iv i i VI VI V V", "lament", "plain", -3, "pad timpani", None),
          ("C", "i iv VII III VI iv V V", "answer", "invert", 0, "pad bass arp tune ride", ("E", "minor")),
          ("A3", "i VI III VII i iv V i", "call", "sequence", 1, "pad bass horns tune brush kick crash", None),
          ("outro", "i VI iv i", "drift", "augment", -2, calm, None)]),
        ("music_ingame_2", "Match 2: dorian desert wind in E.", "E", "dorian", 70, 37,
         [("intro", "i IV i IV", "drift", "plain", -3, "pad arp halfarp", None),
          ("A", "i IV i VII i IV v VII", "sigh", "plain", 0, "pad bass arp tune", None),
          ("B", "IV I V vi IV I V V", "hymn", "augment", 0, "pad bass tune ride", ("G", "major")),
          ("A2", "i IV i VII i IV v VII", "sigh", "ornament", 0, "pad bass arp tune brush", None),
          ("breakdown", "i i IV IV", "drift", "sparse", -4, "pad", None),
          ("C", "i VI VII i iv VI VII V", "lament", "invert", 1, "pad bass counter tune timpani", ("B", "minor")),
          ("A3", "i IV i VII i IV v i", "sigh", "sequence", 1, "pad bass arp tunebrass brush kick", None),
          ("outro", "i IV i i", "drift", "sparse", -3, "pad arp halfarp", None)]),
        ("music_ingame_3", "Match 3: a quiet advance in G minor.", "G", "minor", 88, 41,
         [("intro", "i iv i V", "march", "sparse", -3, "pad snare", None),
          ("A", "i iv VII III VI iv V i", "march", "plain", 0, "pad bass tune brush kick", None),
          ("B", "I IV ii V I IV V I", "dance", "plain", 0, "pad bass walk arp tune ride", ("Bb", "major")),
          ("A2", "i iv VII III VI iv V i", "march", "sequence", 1, "pad bass counter tunebrass snare kick", None),
          ("breakdown", "VI VI iv iv", "lament", "plain", -4, "pad arp halfarp", None),
          ("C", "i VII VI V i VII VI V", "answer", "ornament", 0, "pad bass tune timpani", ("D", "minor")),
          ("A3", "i iv VII III VI iv V i", "march", "invert", 1, "pad bass horns tune snare kick crash", None),
          ("outro", "iv V i i", "sigh", "augment", -2, "pad timpani", None)]),
        ("music_ingame_4", "Match 4: night watch in F major.", "F", "major", 72, 43,
         [("intro", "I I IV IV", "drift", "sparse", -4, "pad arp halfarp", None),
          ("A", "I vi IV V I vi ii V", "hymn", "plain", 0, "pad bass arp tune", None),
          ("B", "i VI III VII i VI iv V", "sigh", "plain", 0, "pad bass tune ride", ("D", "minor")),
          ("A2", "I vi IV V I iii IV V", "hymn", "ornament", 0, "pad bass arp tune brush", None),
          ("breakdown", "IV IV I I", "drift", "plain", -4, "pad", None),
          ("C", "I IV V I vi IV V V", "rise", "sequence", 1, "pad bass counter tune timpani", ("C", "major")),
          ("A3", "I vi IV V I vi IV I", "hymn", "augment", 0, "pad bass arp tunebrass brush", None),
          ("outro", "IV V I I", "drift", "sparse", -3, "pad arp halfarp", None)]),
        ("music_ingame_5", "Match 5: the long front in B minor.", "B", "minor", 80, 47,
         [("intro", "i i VII VII", "lament", "sparse", -3, "pad timpani", None),
          ("A", "i VII VI V i VII VI V", "lament", "plain", 0, "pad bass arp tune brush", None),
          ("B", "I V vi IV I V IV V", "dance", "plain", 0, "pad bass walk tune arp ride", ("D", "major")),
          ("A2", "i VII VI V i iv VI V", "lament", "ornament", 1, "pad bass counter tune brush kick", None),
          ("breakdown", "iv iv i i", "drift", "plain", -4, "pad arp halfarp", None),
          ("C", "i iv v i VI iv V V", "call", "sequence", 0, "pad bass tunebrass timpani", ("F#", "minor")),
          ("A3", "i VII VI V i iv V i", "lament", "invert", 1, "pad bass horns tune snare kick crash", None),
          ("outro", "VI VII i i", "drift", "augment", -2, "pad", None)]),
    ]
    for name_, title, tonic, mode, bpm, seed, sections in matches:
        piece = Piece(name_, title, tonic, mode, bpm, seed)
        for label, chords, motif, variation, level, play, key in sections:
            piece.section(label, chords, motif, variation, level, play, key=Key(*key) if key else None)
        out.append(piece)

    won = Piece("music_game_won", "Victory: a bright brass fanfare in Bb major.", "Bb", "major", 96, 53)
    won.section("call", "I I IV V", "fanfare", "plain", 0, "pad tunebrass timpani crash snare")
    won.section("answer", "vi IV ii V", "rise", "sequence", 1, "pad bass horns tune timpani snare kick", key=Key("Bb", "major"))
    won.section("close", "IV V I I", "fanfare", "ornament", 2, "pad bass horns tunebrass timpani crash")
    out.append(won)

    lost = Piece("music_game_lost", "Defeat: a lament for strings and low brass in E minor.", "E", "minor", 76, 59)
    lost.section("lament", "i iv VI V", "lament", "plain", 0, "pad bass tune")
    lost.section("fall", "iv i VI V", "sigh", "augment", 0, "pad bass counter tune timpani", key=Key("A", "minor"))
    lost.section("close", "iv V i i", "lament", "sparse", -1, "pad bass timpani")
    out.append(lost)
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../content/sounds")
    for piece in pieces():
        with open(os.path.join(folder, piece.name + ".txt"), "w") as out:
            out.write(Writer(piece).write())


if __name__ == "__main__":
    main()
