# A grenade: a hard crack, a short roar and falling grit.
shot 0 0 600 120
burst 10 -1 1300 45 650
tone 0 -2 650 100 38
crackle 180 -17 120 900 900 5000 8
mix -2 outdoors overdrive 13 0
