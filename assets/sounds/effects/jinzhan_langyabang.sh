# A club: a slow swing, a heavy thud and something giving way.
whoosh 0 -11 90 50 220 620
tone 100 0 260 170 55
burst 100 -1 170 120 1100
knock 100 -5 240
crackle 105 -6 5 150 700 3500 25
mix -3 near overdrive 13 0
