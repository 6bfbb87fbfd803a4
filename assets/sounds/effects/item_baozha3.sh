# A flash-bang: a bright slap, a diving shock wave and ringing ears.
shot 0 0 240 330
burst 0 -3 550 2500 11000
tone 10 -6 650 1500 130
tone 60 -20 2200 3400 3330 sine fade h 0.15
tone 60 -25 2200 3412 3338 sine fade h 0.15
mix -3 outdoors overdrive 7 0
