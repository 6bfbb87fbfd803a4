# A trap: the plate trips, the jaws slam, the spring shudders and the chain settles.
clack 0 -13 2700
whoosh 15 -14 45 15 1200 3000
clack 70 0 1150
tone 70 -3 120 240 90
ring 70 -5 480 640 1490 2330 3710
tone 80 -15 480 260 330 sawtooth lowpass 2000 tremolo 31 90
scatter ping 5 190 420 -17 -26 2900 2500
mix -4 near overdrive 7 0
