# A panel opens: a catch lets go and canvas lifts, rising.
knock 0 -7 390
whoosh 10 -4 110 80 600 2300
crackle 30 -14 80 80 1500 6000 30
knock 165 -3 700
mix -11 near
