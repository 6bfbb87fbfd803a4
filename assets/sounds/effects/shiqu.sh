# Picking up: a brush of the hand and two quick rising pops.
swell 0 -12 35 80 900 4500
tone 40 -2 110 430 640 triangle fade h 0.003
tone 115 0 190 700 930 triangle fade h 0.003
mix -11 near
