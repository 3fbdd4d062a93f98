#!/usr/bin/env bash
# Synthesises the five short sounds into public/sounds/ (sox for the audio, lame
# for MP3). Every clip is made of plain sine tones with a bell-like overtone.
set -euo pipefail

out_dir="$(cd "$(dirname "$0")/../.." && pwd)/public/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out_dir"

rate=44100

# note FREQ SECONDS DELAY VOLUME -> prints a wav path: a struck bell-like tone.
note() {
  local freq=$1 length=$2 delay=$3 volume=$4
  # Runs in a command substitution, so names come from mktemp, not a counter.
  local base
  base="$(mktemp -u "$work/note-XXXXXX")"
  sox -n -r $rate -c 1 "$base-a.wav" synth "$length" sine "$freq" fade l 0.004 "$length" "$length"
  sox -n -r $rate -c 1 "$base-b.wav" synth "$length" sine "$(echo "$freq * 2.0" | bc -l)" \
    fade l 0.002 "$length" "$(echo "$length * 0.95" | bc -l)" vol 0.25
  sox -m "$base-a.wav" "$base-b.wav" "$base.wav" vol "$volume" pad "$delay"
  echo "$base.wav"
}

# clip NAME TITLE TOTAL_SECONDS EFFECTS... -- WAVS...
clip() {
  local name=$1 title=$2 total=$3
  shift 3
  local effects=()
  while [ "$1" != "--" ]; do effects+=("$1"); shift; done
  shift
  local inputs=("$@")
  if [ ${#inputs[@]} -gt 1 ]; then
    sox -m "${inputs[@]}" "$work/$name-mix.wav"
  else
    cp "${inputs[0]}" "$work/$name-mix.wav"
  fi
  sox -V1 "$work/$name-mix.wav" "$work/$name.wav" "${effects[@]}" pad 0 "$total" trim 0 "$total" fade 0 "$total" 0.05 gain -n -3
  lame --quiet -m m -b 96 --noreplaygain --add-id3v2 --tt "$title" --ta "Tessaloom" \
    "$work/$name.wav" "$out_dir/$name.mp3"
}

# A new chat message: a quick rising pair.
clip pingchat "Chat message" 0.6 reverb 20 -- \
  "$(note 1318.5 0.28 0 0.8)" "$(note 1760 0.4 0.085 0.7)"

# A notification: a soft three-note arpeggio.
clip notification "Notification" 1.0 reverb 35 -- \
  "$(note 1046.5 0.5 0 0.6)" "$(note 1318.5 0.5 0.11 0.55)" "$(note 1568 0.6 0.22 0.55)"

# Someone joins a meeting room: a calm rising fifth.
clip meetingroom "Meeting room" 1.2 reverb 45 -- \
  "$(note 784 0.6 0 0.6)" "$(note 1174.7 0.8 0.16 0.6)"

# An incoming call, looped until answered: two bright phrases, then a rest so the loop breathes.
ring=()
for start in 0 0.9; do
  ring+=("$(note 1568 0.22 "$start" 0.55)")
  ring+=("$(note 1975.5 0.22 "$(echo "$start + 0.11" | bc -l)" 0.55)")
  ring+=("$(note 2349.3 0.32 "$(echo "$start + 0.22" | bc -l)" 0.55)")
done
clip ringcall "Incoming call" 2.6 reverb 25 -- "${ring[@]}"

# Calling out, looped while waiting: a soft low purr, then silence.
sox -n -r $rate -c 1 "$work/purr.wav" synth 1.0 sine 440 synth 1.0 sine mix 660 \
  tremolo 18 35 fade h 0.08 1.0 0.2 vol 0.5
clip calling "Calling" 3.0 -- "$work/purr.wav"

ls -l "$out_dir"
