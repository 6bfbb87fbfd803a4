# A light automatic: four quick, bright rounds and their cases.
for at in 0 72 146 218; do
    shot $at 0 120 290
    clack $((at + 34)) -17 2600
done
scatter ping 4 380 600 -25 -32 5200 4600
mix -3 outdoors overdrive 9 0
