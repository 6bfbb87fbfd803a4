# A blade: the swish, a wet cut, and the steel singing after it.
whoosh 0 -2 110 90 900 3800
burst 115 0 130 1800 9000
burst 120 -6 150 250 1400 tremolo 55 70
tone 118 -9 110 190 80
ring 115 -19 420 3150 4730 6890
mix -4 near
