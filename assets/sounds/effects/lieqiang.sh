# A shotgun: a wide boom that rolls away, then the pump back and forth.
shot 0 0 520 135
burst 8 -5 300 900 6000
burst 30 -9 1100 50 450
clack 480 -11 1050
swell 490 -23 50 60 900 3500
clack 620 -9 1400
mix -2 outdoors overdrive 10 0
