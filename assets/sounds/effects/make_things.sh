# The workbench: four strokes of a saw, then a nail driven in three blows.
for at in 0 400; do
    swell $at -5 110 130 900 5000 synth sawtooth amod 85 equalizer 2300 3q 8
    swell $((at + 210)) -9 90 110 1300 6000 synth sawtooth amod 120 equalizer 3100 3q 8
done
for blow in 0 1 2; do
    knock $((900 + blow * 230)) -2 270
    clack $((900 + blow * 230)) -2 $((1750 + blow * 240))
done
mix -6 near overdrive 11 0
