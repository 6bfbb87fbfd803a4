# Steel balls: a handful is flung, hits the ground, bounces and rolls apart.
whoosh 0 -17 50 50 900 1800
clack 70 -3 2400
scatter ping 16 70 380 -1 -8 3400 4100
scatter ping 14 330 950 -8 -24 3900 4600
crackle 200 -18 150 750 1800 5000 50
mix -7 near
