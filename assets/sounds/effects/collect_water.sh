# Fetching water: a splash, then a stream whose pitch climbs as the vessel fills, and the last drops.
burst 0 -7 380 500 5500 fade h 0.02
swell 0 -15 350 1500 900 5000 tremolo 17 50
whoosh 50 -13 700 1050 330 1100
scatter bubble 30 20 1550 -3 -5 330 880
scatter bubble 24 60 1550 -12 -13 1100 2000
bubble 1740 -7 1150
bubble 1930 -12 1350
mix -9 near
