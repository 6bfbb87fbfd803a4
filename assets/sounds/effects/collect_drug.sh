# Gathering herbs: three reaches into the leaves, each ending as a stem snaps.
for at in 0 640 1330; do
    swell $at -12 180 330 1800 7500 tremolo 13 55
    crackle $at -3 220 340 1400 8000 22
    knock $((at + 390)) -9 $((1250 + at / 4))
    burst $((at + 395)) -15 140 150 900
done
mix -6 near
