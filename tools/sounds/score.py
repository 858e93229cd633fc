#!/usr/bin/python3
"""Turns a text score of the game's music into a MIDI file that plays the loop three times.

A score is lines of `key value` settings and tracks (`;` starts a comment):

    tempo 100                  beats a minute
    meter 4                    beats a bar
    bars 16                    the loop's length in bars
    track NAME program 33 volume 100 pan 64 reverb 40 [drums]
      d2:1 r a1 | (d3:1/2 f3 a3 f3)x2 | d3+f3+a3:4 |

A note is a pitch (c4 is middle C; # and b alter it) or a drum name, with `:beats` (a number or a
fraction) that later notes keep until another is given; `r` is a rest, `a+b+c` a chord, `(...)xN`
plays a group N times, `vel=N` and `gate=F` (the part of each note that sounds) change the track
from there on, and `|` checks that a bar ends there. Every track must fill the loop exactly.

Usage: score.py SCORE MIDI [PASSES]
"""
import re
import sys
from fractions import Fraction

import mido

TICKS = 480
NOTE_STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "ftom": 41, "hat": 42, "ltom": 45, "phat": 44,
    "ohat": 46, "mtom": 47, "htom": 50, "crash": 49, "ride": 51, "tamb": 54, "cow": 56,
    "hbongo": 60, "lbongo": 61, "hconga": 63, "lconga": 64, "shaker": 70, "wood": 76, "lwood": 77,
    "tri": 81,
}


class ScoreError(Exception):
    pass


def pitch(token, drums, where):
    if drums:
        if token not in DRUMS:
            raise ScoreError(f"{where}: unknown drum {token!r}")
        return DRUMS[token]
    m = re.fullmatch(r"([a-g])([#b]*)(-?\d)", token)
    if not m:
        raise ScoreError(f"{where}: not a pitch: {token!r}")
    step, accidentals, octave = m.groups()
    value = 12 * (int(octave) + 1) + NOTE_STEPS[step] + accidentals.count("#") - accidentals.count("b")
    if not 0 <= value <= 127:
        raise ScoreError(f"{where}: pitch out of range: {token!r}")
    return value


def expand_groups(text, where):
    """Unrolls (...)xN groups, innermost first."""
    pattern = re.compile(r"\(([^()]*)\)x(\d+)")
    while True:
        text, count = pattern.subn(lambda m: " ".join([m.group(1)] * int(m.group(2))), text)
        if count == 0:
            break
    if "(" in text or ")" in text:
        raise ScoreError(f"{where}: unbalanced group")
    return text


def parse_track(header, body, beats_per_bar, loop_beats, where):
    words = header.split()
    track = {"name": words[0], "program": 0, "volume": 100, "pan": 64, "reverb": 40, "drums": False}
    rest = words[1:]
    while rest:
        key = rest.pop(0)
        if key == "drums":
            track["drums"] = True
            continue
        if key not in ("program", "volume", "pan", "reverb") or not rest:
            raise ScoreError(f"{where}: bad track setting {key!r}")
        track[key] = int(rest.pop(0))
    notes = []  # (start beat, length beats, sounding beats, pitches, velocity)
    beat = Fraction(0)
    length = Fraction(1)
    velocity, gate = 90, Fraction(9, 10)
    for token in expand_groups(body, where).split():
        if token == "|":
            if beat % beats_per_bar:
                raise ScoreError(f"{where}: a bar ends at beat {float(beat)}, not on a bar line")
            continue
        if token.startswith("vel="):
            velocity = int(token[4:])
            continue
        if token.startswith("gate="):
            gate = Fraction(token[5:])
            continue
        name, _, dur = token.partition(":")
        if dur:
            length = Fraction(dur)
        if name != "r":
            pitches = [pitch(p, track["drums"], where) for p in name.split("+")]
            notes.append((beat, length, length * gate, pitches, velocity))
        beat += length
    if beat != loop_beats:
        raise ScoreError(f"{where}: the track lasts {float(beat)} beats, the loop {loop_beats}")
    track["notes"] = notes
    return track


def parse(text, source):
    settings = {}
    tracks = []
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split(";", 1)[0].strip()
        if not line:
            continue
        key, _, value = line.partition(" ")
        if key in ("tempo", "meter", "bars"):
            settings[key] = Fraction(value.strip())
        elif key == "track":
            current = [value, [], f"{source}:{number}"]
            tracks.append(current)
        elif current is not None:
            current[1].append(line)
        else:
            raise ScoreError(f"{source}:{number}: expected a setting or a track")
    for key in ("tempo", "meter", "bars"):
        if key not in settings:
            raise ScoreError(f"{source}: no {key}")
    loop_beats = settings["meter"] * settings["bars"]
    parsed = [parse_track(h, " ".join(b), settings["meter"], loop_beats, where) for h, b, where in tracks]
    return settings, parsed, loop_beats


def to_midi(settings, tracks, loop_beats, passes):
    midi = mido.MidiFile(ticks_per_beat=TICKS)
    tempo = round(60_000_000 / settings["tempo"])
    conductor = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=tempo, time=0)])
    midi.tracks.append(conductor)
    melodic = iter(c for c in range(16) if c != 9)
    for track in tracks:
        channel = 9 if track["drums"] else next(melodic)
        events = []
        for n in range(passes):
            offset = loop_beats * n
            for start, _, sounding, pitches, velocity in track["notes"]:
                on = round((offset + start) * TICKS)
                off = round((offset + start + sounding) * TICKS)
                for p in pitches:
                    events.append((on, 1, mido.Message("note_on", channel=channel, note=p, velocity=velocity)))
                    events.append((off, 0, mido.Message("note_off", channel=channel, note=p, velocity=0)))
        events.sort(key=lambda e: (e[0], e[1]))
        out = mido.MidiTrack([mido.MetaMessage("track_name", name=track["name"], time=0)])
        if not track["drums"]:
            out.append(mido.Message("program_change", channel=channel, program=track["program"], time=0))
        for control, value in ((7, track["volume"]), (10, track["pan"]), (91, track["reverb"]), (93, 0)):
            out.append(mido.Message("control_change", channel=channel, control=control, value=value, time=0))
        now = 0
        for tick, _, message in events:
            out.append(message.copy(time=tick - now))
            now = tick
        midi.tracks.append(out)
    return midi


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    source, target = sys.argv[1], sys.argv[2]
    passes = int(sys.argv[3]) if len(sys.argv) == 4 else 3
    try:
        with open(source, encoding="utf-8") as f:
            settings, tracks, loop_beats = parse(f.read(), source)
    except ScoreError as e:
        sys.exit(f"score: {e}")
    to_midi(settings, tracks, loop_beats, passes).save(target)
    # The loop's length in seconds, for the renderer's cut.
    print(float(loop_beats * 60 / settings["tempo"]))


if __name__ == "__main__":
    main()
