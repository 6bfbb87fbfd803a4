# A bow: the string snaps forward and hums while the arrow hisses away.
knock 0 -4 420
tone 2 0 330 205 165 sawtooth lowpass 1100 tremolo 38 45
tone 0 -6 90 150 80
whoosh 15 -8 45 270 4200 1500
mix -4 near overdrive 11 0
