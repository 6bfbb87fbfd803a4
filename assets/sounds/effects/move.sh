# One soft step on earth: heel, sole and a little grit. It is over before the next, a quarter of a second later.
tone 0 -1 80 150 75 sine fade h 0.004
burst 0 0 90 110 750 fade h 0.004
swell 30 -12 20 70 350 1900
crackle 10 -16 25 80 1000 3800 30
mix -19 dry
