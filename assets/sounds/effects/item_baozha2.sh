# A big charge: two blasts on each other's heels, a long rumble and a rain of rubble.
shot 0 -2 700 90
shot 130 0 1200 65
tone 20 -1 1400 75 30
burst 60 -1 2800 30 320 tremolo 9 45
swell 200 -13 200 1500 150 1100
crackle 450 -16 300 1500 500 3500 6
scatter knock 7 750 1800 -22 -32 260 420
mix -2 outdoors overdrive 16 0
