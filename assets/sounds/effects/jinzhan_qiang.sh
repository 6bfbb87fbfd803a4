# A spear: a short jab of air, the point going in, the shaft quivering.
whoosh 0 -6 70 30 2100 700
burst 80 -1 45 1500 7000
tone 82 -1 130 330 110
burst 88 -6 170 400 2200 tremolo 40 80
tone 95 -12 420 185 170 triangle tremolo 24 90
mix -4 near overdrive 9 0
