# Drinking: a slosh, three gulps and a breath out.
scatter bubble 4 0 110 -13 -15 700 950
for at in 150 450 760; do
    burst $at -17 35 900 3000
    tone $at -4 130 270 130 sine fade h 0.008
    tone $((at + 55)) 0 170 $((190 + at / 20)) 520 sine fade h 0.012
    bubble $((at + 120)) -14 $((640 + at / 5))
done
swell 1040 -21 70 330 600 2400 equalizer 1150 4q 9
mix -9 near
