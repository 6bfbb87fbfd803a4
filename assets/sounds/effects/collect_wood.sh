# Felling: three axe blows into a trunk; the last one splits it.
for at in 0 640 1290; do
    whoosh $at -19 60 25 400 1100
    burst $((at + 70)) -2 60 700 5500
    knock $((at + 70)) 0 $((330 - at / 20))
    tone $((at + 70)) -3 170 180 90
    crackle $((at + 80)) -13 10 170 900 4500 14
done
crackle 1420 -6 160 380 350 3000 9
mix -4 outdoors overdrive 11 0
