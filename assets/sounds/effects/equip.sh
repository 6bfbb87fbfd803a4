# Putting on gear: cloth slides, a strap is pulled tight and the buckle closes.
swell 0 -7 90 160 400 3200 tremolo 21 45
swell 170 -8 120 40 700 3800 synth sawtooth amod 70
clack 340 -6 2500
clack 395 0 1850
tone 395 -6 100 190 110
ping 440 -17 3600
mix -7 near overdrive 8 0
