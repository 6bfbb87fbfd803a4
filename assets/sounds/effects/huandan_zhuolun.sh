# A revolver: the cylinder swings out, takes three rounds, spins down and snaps shut.
clack 0 -5 1700
for at in 170 300 420; do
    ping $at -13 $((2900 + at))
    knock $((at + 22)) -13 900
done
for at in 560 588 619 654 694 741 797; do
    clack $at -12 3300
done
clack 920 0 1450
tone 920 -9 70 260 150
mix -5 near overdrive 12 0
