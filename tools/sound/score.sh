# Plays ABC scores on the soundfont. Sourced by `render`.

# perform SCORE.abc OUT.wav: the score in a hall, with its ring-out. Any complaint about the score is an error.
perform() {
    local log
    log=$(abc2midi "$1" -o "$work/score.mid") || fail "$log"
    if grep -E 'Warning|Error' <<<"$log" >&2; then
        fail "abc2midi does not accept the score"
    fi
    # The empty command file keeps the user's own FluidSynth settings out.
    fluidsynth -niq -f /dev/null --gain 0.3 --sample-rate $rate --reverb 0 --chorus 0 \
        --audio-file-format float --fast-render "$work/dry.wav" "$soundfont" "$work/score.mid"
    sox "$work/dry.wav" "$2" pad 0 4 highpass 35 reverb 72 60 100 90 18 -3
}

# The length of a score in samples, from its metre, its tempo in crotchets and its bars, which are all written out
# (no repeat signs). Fails when the voices differ in length.
score_samples() {
    awk -F '[:/=]' -v rate=$rate '
        /^M:/ { crotchets = 4 * $2 / $3 }
        /^Q:/ { tempo = $4 }
        /^V:/ { voice = $2 }
        /^([A-Za-z]:|%)/ { next }
        {
            sub(/%.*/, "")
            bars[voice] += gsub(/\|/, "")
            for (; match($0, /Z[0-9]+/); $0 = substr($0, RSTART + RLENGTH))
                bars[voice] += substr($0, RSTART + 1, RLENGTH - 1) - 1
        }
        END {
            for (other in bars)
                if (bars[other] != bars[voice]) exit 1
            printf "%.0f", bars[voice] * crotchets * 60 / tempo * rate
        }' "$1"
}

# Cuts the performance at its last bar line and lays what rings beyond it over the start, so the loop has no seam.
render_loop() {
    local samples peak
    samples=$(score_samples "$source") || fail "the voices differ in their number of bars"
    peak=$(sed -n 's/^% peak: \(-[0-9]*\) dB$/\1/p' "$source")
    [[ $peak ]] || fail "no line such as '% peak: -12 dB'"
    perform "$source" "$work/whole.wav"
    sox "$work/whole.wav" "$work/tail.wav" trim "${samples}s"
    encode --combine mix "$work/whole.wav" "$work/tail.wav" -- trim 0 "${samples}s" gain -n "$peak"
}
