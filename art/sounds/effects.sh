# Sound effect recipes, made with sox alone. Sourced by art/sounds/build.
#
# Each fx_NAME OUT writes one mono float WAV; the build normalises and encodes it.
# Randomness (crackle and bubble times, noise) comes from fixed seeds.

# ---- building blocks ----------------------------------------------------------------

# tone OUT LENGTH FREQ DECAY [WAVE]: a tone (FREQ may be a sweep "a:b" or "a-b") whose
# level dies away over DECAY seconds.
tone() {
  local out=$1 len=$2 freq=$3 decay=$4 wave=${5:-sine}
  gen "$WORK/tone_raw.wav" synth "$len" "$wave" "$freq"
  # A single sox fade falls too softly at first; two stacked fades give a
  # bell-like decay.
  fx "$WORK/tone_raw.wav" "$out" fade q 0.002 "$len" "$decay" fade l 0 "$len" "$decay" vol 0.5
  rm -f "$WORK/tone_raw.wav"
}

# crackles OUT LENGTH COUNT SEED LOW HIGH: COUNT short noise ticks at seeded random
# times, band-limited to LOW..HIGH Hz, with random levels (paper crumpling).
crackles() {
  local out=$1 len=$2 count=$3 seed=$4 lo=$5 hi=$6
  local chain=() t=0 i=0
  local times levels widths
  mapfile -t times < <(rand "$seed" "$count" 0 "$len" | sort -n)
  mapfile -t levels < <(rand $((seed + 1)) "$count" 0.15 1)
  mapfile -t widths < <(rand $((seed + 2)) "$count" 0.002 0.009)
  for i in "${!times[@]}"; do
    local gap
    gap=$(awk -v a="${times[$i]}" -v b="$t" 'BEGIN { g = a - b; print (g > 0.0005 ? g : 0.0005) }')
    chain+=(synth "$gap" sine 0 vol 0 : synth "${widths[$i]}" whitenoise fade p 0 "${widths[$i]}" "${widths[$i]}" vol "${levels[$i]}" :)
    t=$(awk -v a="$t" -v g="$gap" -v w="${widths[$i]}" 'BEGIN { print a + g + w }')
  done
  chain+=(synth 0.05 sine 0 vol 0)
  gen "$WORK/crackle_raw.wav" "${chain[@]}"
  fx "$WORK/crackle_raw.wav" "$out" gain -10 sinc "$lo-$hi" trim 0 "$len"
  rm -f "$WORK/crackle_raw.wav"
}

# bubbles OUT LENGTH COUNT SEED LOW HIGH: COUNT rising blips (bubbles popping in water)
# at seeded random times with pitches between LOW and HIGH Hz.
bubbles() {
  local out=$1 len=$2 count=$3 seed=$4 lo=$5 hi=$6
  local times pitches args=() i
  # Each bubble ends before the end, so a looped sound has no cut-off bubble at its seam.
  mapfile -t times < <(rand "$seed" "$count" 0 "$(awk -v l="$len" 'BEGIN { print l - 0.06 }')" | sort -n)
  mapfile -t pitches < <(rand $((seed + 1)) "$count" "$lo" "$hi")
  for i in "${!times[@]}"; do
    local f=${pitches[$i]}
    tone "$WORK/bubble_$i.wav" 0.05 "$f:$(awk -v f="$f" 'BEGIN { print f * 1.9 }')" 0.05
    args+=("${times[$i]}" "$WORK/bubble_$i.wav")
  done
  place "$out" "$len" "${args[@]}"
  rm -f "$WORK"/bubble_*.wav
}

# LOOP_XF: the crossfade (s) that joins the end of a looped sound to its start.
LOOP_XF=0.05

# loop_noise OUT LENGTH SEED KIND EFFECTS...: LENGTH + LOOP_XF seconds of noise shaped by
# EFFECTS, cut from the middle of a longer run so that no filter start-up is heard.
loop_noise() {
  local out=$1 len=$2 seed=$3 kind=$4
  shift 4
  noise "$seed" "$(awk -v l="$len" 'BEGIN { print l + 1 }')" "$kind" "$WORK/loop_raw.wav" "$@"
  fx "$WORK/loop_raw.wav" "$out" trim 0.5 "$(awk -v l="$len" -v x=$LOOP_XF 'BEGIN { print l + x }')"
  rm -f "$WORK/loop_raw.wav"
}

# make_loop IN OUT LENGTH: a LENGTH-second loop from IN (LENGTH + LOOP_XF long): its
# overhang past LENGTH is faded into the start, so the end runs on into the start.
make_loop() {
  local in=$1 out=$2 len=$3
  fx "$in" "$WORK/loop_head.wav" trim 0 $LOOP_XF fade q $LOOP_XF
  fx "$in" "$WORK/loop_tail.wav" trim "$len" $LOOP_XF fade q 0 $LOOP_XF $LOOP_XF
  mix "$WORK/loop_join.wav" -v 1 "$WORK/loop_head.wav" -v 1 "$WORK/loop_tail.wav"
  fx "$in" "$WORK/loop_body.wav" trim $LOOP_XF "$(awk -v l="$len" -v x=$LOOP_XF 'BEGIN { print l - x }')"
  sx "$WORK/loop_join.wav" "$WORK/loop_body.wav" -e floating-point -b 32 "$out"
  rm -f "$WORK"/loop_{head,tail,join,body}.wav
}

# ---- UI ---------------------------------------------------------------------------

# A round wooden "tock" with a little pitch, for any button.
fx_button_common1() {
  tone "$WORK/a.wav" 0.12 "880:1320" 0.09
  tone "$WORK/b.wav" 0.05 "2400" 0.02 triangle
  mix "$1" -v 1 "$WORK/a.wav" -v 0.3 "$WORK/b.wav"
}

# A quick two-note drop, "back".
fx_button_previous() {
  tone "$WORK/a.wav" 0.12 "1175" 0.1
  tone "$WORK/b.wav" 0.25 "784" 0.22
  place "$1" 0.32 0 "$WORK/a.wav" 0.08 "$WORK/b.wav"
}

# A page turning: an airy swish with a paper flick at its end.
fx_toolspageturn() {
  noise 11 0.32 pink "$WORK/a.wav" sinc 900-7000 fade q 0.12 0.32 0.18
  crackles "$WORK/b.wav" 0.1 6 12 2500 9000
  place "$1" 0.4 0 "$WORK/a.wav" 0.22 "$WORK/b.wav"
}

# ---- bedroom and counter ----------------------------------------------------------

# A paper ball crumpling as it lands.
fx_paper() {
  crackles "$WORK/a.wav" 0.45 34 21 1500 10000
  noise 22 0.45 white "$WORK/b.wav" sinc 2000-7000 vol 0.15 fade q 0.02 0.45 0.3
  mix "$WORK/c.wav" "$WORK/a.wav" "$WORK/b.wav"
  fx "$WORK/c.wav" "$1" fade q 0.005 0.45 0.15
}

# A paper ball spat out: a short breathy "pff" and a rustle.
fx_paper2() {
  noise 31 0.2 pink "$WORK/a.wav" sinc 600-3500 fade q 0.01 0.2 0.17
  crackles "$WORK/b.wav" 0.3 18 32 1800 9000
  tone "$WORK/c.wav" 0.2 "300:900" 0.18
  place "$WORK/d.wav" 0.45 0 "$WORK/a.wav" 0.08 "$WORK/b.wav" 0 "$WORK/c.wav"
  fx "$WORK/d.wav" "$1" fade q 0 0.45 0.1
}

# Mop or towel rubbing, looped while the tool is dragged: strokes at 3 per second.
fx_clean_comb_use() {
  loop_noise "$WORK/a.wav" 2 41 pink sinc 350-2600 tremolo 3 85
  loop_noise "$WORK/b.wav" 2 42 white sinc 2500-6000 tremolo 3 95 vol 0.12
  mix "$WORK/c.wav" "$WORK/a.wav" "$WORK/b.wav"
  make_loop "$WORK/c.wav" "$1" 2
}

# ---- kitchen ----------------------------------------------------------------------

# A china clink: inharmonic partials with fast decay over a soft knock.
clink() {
  local out=$1 f=$2
  tone "$WORK/k1.wav" 0.4 "$f" 0.35
  tone "$WORK/k2.wav" 0.3 "$(awk -v f="$f" 'BEGIN { print f * 1.59 }')" 0.22
  tone "$WORK/k3.wav" 0.2 "$(awk -v f="$f" 'BEGIN { print f * 2.41 }')" 0.12
  tone "$WORK/k4.wav" 0.08 "190" 0.07
  mix "$out" -v 0.5 "$WORK/k1.wav" -v 0.3 "$WORK/k2.wav" -v 0.2 "$WORK/k3.wav" -v 0.6 "$WORK/k4.wav"
  rm -f "$WORK"/k[1-4].wav
}

# A plate set down on another.
fx_dish_put() {
  clink "$1" 2150
}

# Two quick clinks: a dish settling on its stack.
fx_dish_put1() {
  clink "$WORK/a.wav" 2350
  clink "$WORK/b.wav" 2600
  place "$1" 0.45 0 "$WORK/a.wav" 0.045 "$WORK/b.wav"
}

# The helping hand slides in: a soft swish.
fx_hand() {
  noise 51 0.3 pink "$WORK/a.wav" sinc 500-2500 fade q 0.12 0.3 0.16
  fx "$WORK/a.wav" "$1" pad 0 0.02
}

# A cartoon pop, as something appears.
pop() {
  local out=$1 f=$2
  tone "$WORK/p1.wav" 0.09 "$f:$(awk -v f="$f" 'BEGIN { print f * 3.2 }')" 0.08
  noise 61 0.008 white "$WORK/p2.wav" fade p 0 0.008 0.008 sinc 800-5000
  mix "$WORK/p3.wav" -v 1 "$WORK/p1.wav" -v 0.4 "$WORK/p2.wav"
  fx "$WORK/p3.wav" "$out" pad 0 0.03
  rm -f "$WORK"/p[1-3].wav
}

fx_dish_pop() {
  pop "$1" 330
}

# Four pops in a rising row, one for each plate.
fx_4dishpop() {
  pop "$WORK/a.wav" 300
  pop "$WORK/b.wav" 360
  pop "$WORK/c.wav" 420
  pop "$WORK/d.wav" 500
  place "$1" 0.5 0 "$WORK/a.wav" 0.09 "$WORK/b.wav" 0.18 "$WORK/c.wav" 0.27 "$WORK/d.wav"
}

# A towel wiping the table, looped: quicker, drier strokes than the mop.
fx_kitchen_comb_use() {
  loop_noise "$WORK/a.wav" 2 71 white sinc 900-5500 tremolo 4 90
  loop_noise "$WORK/b.wav" 2 72 pink sinc 200-900 tremolo 4 70 vol 0.4
  mix "$WORK/c.wav" "$WORK/a.wav" "$WORK/b.wav"
  make_loop "$WORK/c.wav" "$1" 2
}

# A sponge scrubbing a dish, looped: squishy strokes and a few popping bubbles.
fx_wash_dish() {
  loop_noise "$WORK/a.wav" 2 81 pink sinc 300-1800 tremolo 3 90
  bubbles "$WORK/b.wav" 2 10 82 1400 2800
  mix "$WORK/c.wav" -v 1 "$WORK/a.wav" -v 0.35 "$WORK/b.wav"
  make_loop "$WORK/c.wav" "$1" 2
}

# The tap runs for about 3.7 s: a rushing stream with bubbles in it.
fx_water() {
  noise 91 3.8 white "$WORK/a.wav" sinc 400-4500 tremolo 7 20
  noise 92 3.8 brown "$WORK/b.wav" sinc 80-600 vol 0.6
  bubbles "$WORK/c.wav" 3.8 70 93 500 1300
  mix "$WORK/d.wav" -v 0.5 "$WORK/a.wav" -v 0.5 "$WORK/b.wav" -v 0.5 "$WORK/c.wav"
  fx "$WORK/d.wav" "$1" fade q 0.3 3.8 0.4
}

# ---- laundry and ironing ----------------------------------------------------------

# Clothes tossed into the drum: a soft "fwump".
fx_clothes_into_washmachine() {
  noise 101 0.5 pink "$WORK/a.wav" sinc 150-1400 fade q 0.15 0.5 0.32
  tone "$WORK/b.wav" 0.15 "140:90" 0.14
  place "$1" 0.55 0 "$WORK/a.wav" 0.32 "$WORK/b.wav"
}

# The detergent bottle picked up: a hollow plastic knock and a slosh.
fx_laundry_liquid_pick() {
  tone "$WORK/a.wav" 0.1 520 0.08
  tone "$WORK/b.wav" 0.08 910 0.05
  noise 111 0.3 brown "$WORK/c.wav" sinc 120-1100 fade q 0.08 0.3 0.2
  place "$1" 0.38 0 "$WORK/a.wav" 0.005 "$WORK/b.wav" 0.06 "$WORK/c.wav"
}

# Detergent poured for about 3.6 s: a liquid stream with glugs.
fx_laundry_liquid_use() {
  local args=() i t
  for i in 0 1 2 3 4 5 6 7 8 9; do
    t=$(awk -v i="$i" 'BEGIN { print 0.1 + i * 0.34 + (i % 3) * 0.03 }')
    tone "$WORK/g$i.wav" 0.12 "$((150 + i * 6)):$((420 + i * 10))" 0.11
    args+=("$t" "$WORK/g$i.wav")
  done
  place "$WORK/a.wav" 3.7 "${args[@]}"
  noise 121 3.7 brown "$WORK/b.wav" sinc 150-1600 tremolo 5 40
  mix "$WORK/c.wav" -v 0.8 "$WORK/a.wav" -v 0.5 "$WORK/b.wav"
  fx "$WORK/c.wav" "$1" fade q 0.2 3.7 0.4
  rm -f "$WORK"/g*.wav
}

# The washer door shuts: a padded thump and the latch.
fx_wash_machine_closedoor() {
  tone "$WORK/a.wav" 0.25 "110:70" 0.22
  noise 131 0.12 pink "$WORK/b.wav" sinc 60-900 fade p 0 0.12 0.11
  noise 132 0.012 white "$WORK/c.wav" sinc 2000-8000 fade p 0 0.012 0.012
  place "$1" 0.35 0 "$WORK/a.wav" 0 "$WORK/b.wav" 0.13 "$WORK/c.wav"
}

# The start button: a friendly electronic "bip-beep".
fx_wash_machine_button() {
  gen "$WORK/a.wav" synth 0.07 square 1046 vol 0.3 lowpass 4000 fade q 0.003 0.07 0.02
  gen "$WORK/b.wav" synth 0.14 square 1568 vol 0.3 lowpass 4000 fade q 0.003 0.14 0.05
  noise 141 0.006 white "$WORK/c.wav" sinc 1500-6000
  place "$WORK/d.wav" 0.3 0 "$WORK/c.wav" 0.01 "$WORK/a.wav" 0.12 "$WORK/b.wav"
  fx "$WORK/d.wav" "$1" vol 0.6
}

# The washer runs for about 6 s: the motor hum rises and the water churns.
fx_wash_machine_running() {
  gen "$WORK/a.wav" synth 6 sawtooth 48:62 vol 0.3 lowpass 300
  gen "$WORK/a2.wav" synth 6 sine 96:124 vol 0.3
  noise 151 6 brown "$WORK/b.wav" sinc 100-1500 tremolo 0.75 70
  bubbles "$WORK/c.wav" 6 40 152 350 900
  mix "$WORK/d.wav" -v 0.5 "$WORK/a.wav" -v 0.5 "$WORK/a2.wav" -v 0.8 "$WORK/b.wav" -v 0.3 "$WORK/c.wav"
  fx "$WORK/d.wav" "$1" fade q 0.4 6 1.5
}

# The iron glides, looped: a steady steam hiss in gentle puffs over a low glide.
fx_iron_clothes_running() {
  loop_noise "$WORK/a.wav" 2 161 white sinc 2500-9000 tremolo 1 45
  loop_noise "$WORK/b.wav" 2 162 brown sinc 60-400 tremolo 2 60
  mix "$WORK/c.wav" -v 0.6 "$WORK/a.wav" -v 0.6 "$WORK/b.wav"
  make_loop "$WORK/c.wav" "$1" 2
}

# The iron set down: a clunk and a last puff of steam.
fx_iron_clothes_release() {
  tone "$WORK/a.wav" 0.12 "160:110" 0.1
  noise 171 0.05 pink "$WORK/b.wav" sinc 100-1200 fade p 0 0.05 0.05
  noise 172 0.5 white "$WORK/c.wav" sinc 2500-9000 fade q 0.03 0.5 0.4 vol 0.4
  place "$1" 0.65 0 "$WORK/a.wav" 0 "$WORK/b.wav" 0.08 "$WORK/c.wav"
}

# ---- shopping and fridge ----------------------------------------------------------

# Something set down in the basket or the fridge: a soft knock.
fx_put() {
  gen "$WORK/a.wav" synth 0.2 pluck 196 vol 0.5 fade q 0.001 0.2 0.15
  tone "$WORK/b.wav" 0.1 "210:150" 0.09
  mix "$1" -v 0.6 "$WORK/a.wav" -v 0.6 "$WORK/b.wav"
}

fx_pop() {
  pop "$1" 420
}

# The shopping car arrives and toots twice.
fx_car() {
  horn() {
    gen "$WORK/h1.wav" synth 0.16 square 392 vol 0.3 lowpass 2200 fade q 0.01 0.16 0.04
    gen "$WORK/h2.wav" synth 0.16 square 494 vol 0.3 lowpass 2200 fade q 0.01 0.16 0.04
    mix "$1" -v 0.5 "$WORK/h1.wav" -v 0.5 "$WORK/h2.wav"
  }
  horn "$WORK/a.wav"
  gen "$WORK/b.wav" synth 0.7 sawtooth 38 vol 0.3 lowpass 250 tremolo 9 60 fade q 0.05 0.7 0.3
  place "$1" 0.75 0 "$WORK/b.wav" 0.05 "$WORK/a.wav" 0.28 "$WORK/a.wav"
  rm -f "$WORK"/h[12].wav
}
