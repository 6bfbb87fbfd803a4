# A heavy machine gun: five slow, deep rounds, with the belt clanking between them.
for at in 0 118 234 354 470; do
    shot $at 0 260 140
    clack $((at + 62)) -13 880
done
burst 470 -11 800 45 380
mix -2 outdoors overdrive 13 0
