# Shared helpers for the sound recipes. Sourced by art/sounds/build.
#
# Every sox call runs with -R (repeatable: fixed random seeds), so the same recipes give
# the same bytes. Intermediate files are 44.1 kHz 32-bit float WAV in $WORK.

RATE=44100
SOUNDFONT=/usr/share/sounds/sf2/FluidR3_GM.sf2

# sx ARGS...: sox, repeatable and quiet (warnings still shown).
sx() { sox -R -V2 "$@"; }

# gen OUT CHAIN...: generate mono audio from nothing; ":" separates segments that follow
# each other in time (each chain starts with its own "synth").
gen() {
  local out=$1
  shift
  sx -r $RATE -c 1 -n -e floating-point -b 32 "$out" "$@"
}

# fx IN OUT EFFECTS...: run effects on a file.
fx() {
  local in=$1 out=$2
  shift 2
  sx "$in" -e floating-point -b 32 "$out" "$@"
}

# mix OUT IN... : sum the inputs (no automatic scaling; prefix an input with -v G to weigh it).
mix() {
  local out=$1
  shift
  sx -m "$@" -e floating-point -b 32 "$out"
}

# noise SEED LENGTH KIND OUT [EFFECTS...]: noise of KIND (white, pink, brown) whose
# sequence depends on SEED: it is cut from a longer run at an offset chosen by the seed.
noise() {
  local seed=$1 len=$2 kind=$3 out=$4
  shift 4
  local off
  off=$(awk -v s="$seed" 'BEGIN { printf "%.4f", (s * 0.6180339887) % 1 * 3 + 0.05 }')
  gen "$out" synth "$(awk -v a="$off" -v b="$len" 'BEGIN { print a + b }')" "${kind}noise" trim "$off" "$len" gain -10 "$@"
}

# rand SEED COUNT [MIN MAX]: COUNT pseudo-random numbers, one a line, from SEED
# (mawk named on purpose: another awk draws other numbers from the same seed).
rand() {
  mawk -v s="$1" -v n="$2" -v lo="${3:-0}" -v hi="${4:-1}" \
    'BEGIN { srand(s); for (i = 0; i < n; i++) printf "%.5f\n", lo + rand() * (hi - lo) }'
}

# place OUT LENGTH T1 FILE1 [T2 FILE2 ...]: a LENGTH-second track with each FILE starting
# at its time T (seconds); overlapping sounds add up.
place() {
  local out=$1 len=$2
  shift 2
  local args=() n=0
  gen "$WORK/place_silence.wav" trim 0 "$len"
  args+=("$WORK/place_silence.wav")
  while [ $# -ge 2 ]; do
    fx "$2" "$WORK/place_$n.wav" pad "$1" 0
    args+=("$WORK/place_$n.wav")
    n=$((n + 1))
    shift 2
  done
  sx -m "${args[@]}" -e floating-point -b 32 "$WORK/place_mix.wav"
  fx "$WORK/place_mix.wav" "$out" trim 0 "$len"
  rm -f "$WORK"/place_*.wav
}

# finish_effect IN OUT.mp3: normalise to -3 dBFS peak, but no louder than -14 dBFS RMS
# (buzzy sounds would be far louder than the rest), and encode as mono 64 kbit/s MP3
# with a LAME header (encoder delay and padding, for gapless loops) and no ID3 tag.
finish_effect() {
  local in=$1 out=$2 gain
  mkdir -p "$(dirname "$out")"
  gain=$(awk -v p="$(peak_db "$in")" -v r="$(rms_db "$in")" \
    'BEGIN { g = -3 - p; if (r + g > -14) g = -14 - r; printf "%.2f", g }')
  sx "$in" -b 16 -c 1 "$WORK/final.wav" gain "$gain" dither -s
  lame --quiet --noreplaygain -m m -b 64 --resample 44.1 "$WORK/final.wav" "$out"
}

# finish_tune IN OUT.mp3 GAIN_DB: apply GAIN_DB and encode as 112 kbit/s stereo MP3.
finish_tune() {
  local in=$1 out=$2 gain=$3
  mkdir -p "$(dirname "$out")"
  sx "$in" -b 16 "$WORK/final.wav" gain "$gain" dither -s
  lame --quiet --noreplaygain -b 112 "$WORK/final.wav" "$out"
}

# render_abc ABC OUT.wav: ABC score → MIDI → stereo WAV through the General MIDI soundfont.
render_abc() {
  local abc=$1 out=$2
  abc2midi "$abc" -o "$WORK/render.mid" >"$WORK/abc2midi.log" 2>&1 || {
    cat "$WORK/abc2midi.log" >&2
    return 1
  }
  if grep -qi -E "error|warning" "$WORK/abc2midi.log"; then
    cat "$WORK/abc2midi.log" >&2
    return 1
  fi
  fluidsynth -ni -q -g 0.5 -r $RATE -o synth.cpu-cores=1 -F "$WORK/render_raw.wav" \
    "$SOUNDFONT" "$WORK/render.mid" >/dev/null
  sx "$WORK/render_raw.wav" -e floating-point -b 32 "$out"
}

# peak_db FILE / rms_db FILE: level of a file in dBFS.
peak_db() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }
rms_db() { sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }
