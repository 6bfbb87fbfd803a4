# What the recipes of effects are written in. Sourced by `render`.
#
# A recipe lays down layers and ends with `mix`. Every layer starts with AT, when it begins, and DB, its peak relative
# to the other layers (0 or less). Times are whole milliseconds and pitches whole hertz. MS is how long a layer takes to
# die away by 60 dB. EFFECTS are further sox effects.

chains=()
phrases=0
mixed=0
dice=1

# placed AT DB: sets the effects `place`.
placed() { place=(gain -n $(($2 - 1)) pad $(($1 * rate / 1000))s); }

# synthesise AT DB EFFECTS...: queues a layer. Starting sox costs more than a layer does, so one run makes them all.
synthesise() {
    placed "$1" "$2"
    chains+=(: newfile : "${@:3}" "${place[@]}")
}

# noise AT DB SAMPLES EFFECTS...
noise() { synthesise "$1" "$2" synth "$3s" whitenoise "${@:4}"; }

# Sets `length` (in samples) and the effects `decay` for a strike of MS. A logarithmic fade spans 100 dB.
struck() {
    length=$(($1 * rate / 600))
    decay=(fade l 0 ${length}s $((length - 1))s fade t 12s)
}

# Sets `length` and the effects `envelope` for a sound that grows for RISE and shrinks for FALL.
swelling() {
    local rise=$(($1 * rate / 1000)) fall=$(($2 * rate / 1000))
    length=$((rise + fall + 1))
    envelope=(fade h ${rise}s ${length}s ${fall}s fade q ${rise}s ${length}s ${fall}s)
}

# Sets the effects `band`, which keep LOW to HIGH.
between() { band=(gain -12 highpass "$1" lowpass "$2" lowpass "$2"); }

# burst AT DB MS LOW HIGH [EFFECTS]: struck noise; a crack, a blast or a scuff.
burst() {
    struck "$3"
    between "$4" "$5"
    noise "$1" "$2" $length "${band[@]}" "${@:6}" "${decay[@]}"
}

# swell AT DB RISE FALL LOW HIGH [EFFECTS]: noise that comes and goes; cloth, breath or flame.
swell() {
    swelling "$3" "$4"
    between "$5" "$6"
    noise "$1" "$2" $length "${band[@]}" "${@:7}" "${envelope[@]}"
}

# whoosh AT DB RISE FALL FROM TO: a band of noise gliding in pitch; something moving through air.
whoosh() {
    swelling "$3" "$4"
    local width=$((($5 + $6) / 6))
    noise "$1" "$2" $length gain -6 lowpass $width synth ${length}s sine fmod "$5/$6" "${envelope[@]}"
}

# crackle AT DB RISE FALL LOW HIGH DENSITY: separate grains, DENSITY (1 to 999) times 22 a second; leaves, grit or sparks.
crackle() {
    swelling "$3" "$4"
    between "$5" "$6"
    # Pushing the noise through the floor and back leaves only its highest samples.
    local floor
    printf -v floor -- '-1.%03d' $((1000 - $7))
    noise "$1" "$2" $length dcshift "$floor" dcshift 1 gain -n "${band[@]}" "${envelope[@]}"
}

# tone AT DB MS FROM TO [WAVE [EFFECTS]]: a struck pitch that glides; falling it is a thump, rising a bubble.
tone() {
    struck "$3"
    # TO is reached halfway, while the tone can still be heard.
    synthesise "$1" "$2" synth ${length}s "${6:-sine}" "$4/$(($5 * $5 / $4))" gain -6 "${@:7}" "${decay[@]}"
}

# ring AT DB MS PARTIALS...: a struck body. Each partial is softer and shorter than the one before.
ring() {
    local at=$1 db=$2 ms=$3 partial
    for partial in "${@:4}"; do
        struck "$ms"
        synthesise "$at" "$db" synth ${length}s sine "$partial" "${decay[@]}"
        db=$((db - 3)) ms=$((ms * 3 / 4))
    done
}

# knock AT DB PITCH: wood.
knock() {
    burst "$1" $(($2 - 5)) 25 "$3" $(($3 * 6))
    ring "$1" "$2" 80 "$3" $(($3 * 227 / 100)) $(($3 * 39 / 10))
}

# clack AT DB PITCH: a small steel part going home.
clack() {
    burst "$1" "$2" 40 $(($3 / 3)) 9000
    ring "$1" $(($2 - 7)) 90 "$3" $(($3 * 158 / 100)) $(($3 * 247 / 100))
}

# shot AT DB MS PITCH: the crack, the blast and the punch of a gun. A bigger bore has a lower PITCH.
shot() {
    burst "$1" "$2" 35 1200 12000
    burst "$1" "$2" "$3" "$4" $(($4 * 18)) gain -n -3 overdrive 12 0
    tone "$1" $(($2 - 2)) $(($3 * 2 / 3)) "$4" $(($4 / 3))
}

# bubble AT DB PITCH
bubble() { tone "$1" "$2" 90 "$3" $(($3 * 17 / 10)) sine fade h 0.003; }

# ping AT DB PITCH: a bead of steel or a shard of glass.
ping() { ring "$1" "$2" 110 "$3" $(($3 * 171 / 100)); }

# scatter SOUND COUNT AT_FIRST AT_LAST DB_FIRST DB_LAST PITCH_FIRST PITCH_LAST: an uneven run of knocks, pings or bubbles.
scatter() {
    local i steps=$(($2 - 1))
    for ((i = 0; i <= steps; ++i)); do
        # Our own dice, because $RANDOM differs between versions of bash.
        dice=$(((dice * 1103515245 + 12345) % 2147483648))
        local late=$((dice / 256 % 80)) softer=$((dice / 65536 % 6)) percent=$((80 + dice / 1048576 % 41))
        "$1" $(($3 + ($4 - $3) * (i * 100 + late) / (steps * 100))) $(($5 + ($6 - $5) * i / steps - softer)) \
            $((($7 + ($8 - $7) * i / steps) * percent / 100))
    done
}

# phrase AT DB PROGRAM NOTES: ABC notes, a tenth of a second to the unit, on a General MIDI instrument (counted from 0).
phrase() {
    printf '%s\n' X:1 M:none L:1/16 Q:1/4=150 K:C "%%MIDI program $3" "$4" >"$work/phrase.abc"
    perform "$work/phrase.abc" "$work/phrase.wav"
    placed "$1" "$2"
    sox "$work/phrase.wav" "$work/layer-phrase$((++phrases)).wav" remix - "${place[@]}"
}

# mix PEAK_DB dry|near|outdoors [EFFECTS]: sums the layers, sets them in a space and drops the silence at the end.
mix() {
    local space
    case $2 in
    dry) space=() ;;
    near) space=(reverb 25 60 30 0 4 -9) ;;
    outdoors) space=(reverb 55 75 100 0 25 -7) ;;
    *) fail "no such space: $2" ;;
    esac
    if ((${#chains[@]})); then
        sox -r $rate -c 1 -n -b 32 "$work/layer.wav" "${chains[@]:3}"
    fi
    encode --combine mix "$work"/layer*.wav -- gain -n -6 "${@:3}" gain -n -9 pad 0 1.5 "${space[@]}" highpass 30 \
        gain -n -1 reverse silence 1 1s -50d fade t 0.02 reverse gain -n "$1"
    mixed=1
}
