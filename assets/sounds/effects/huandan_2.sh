# A magazine: released, drawn out, a new one slapped home, and the bolt racked.
clack 0 -8 2300
swell 25 -17 50 130 1200 4500 tremolo 90 60
swell 300 -17 90 30 800 3200
clack 400 -1 950
tone 400 -4 100 220 110
whoosh 610 -14 70 40 1500 3000
clack 700 -6 1900
clack 810 0 1250
knock 812 -8 310
mix -5 near overdrive 11 0
