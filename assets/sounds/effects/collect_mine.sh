# Mining: three blows of a pick, each followed by chips of rock.
for at in 0 660 1340; do
    burst $at 0 55 1200 10000
    ring $at -5 380 $((1870 + at / 14)) 2960 $((4480 - at / 9)) 6150
    tone $at -5 110 210 95
    burst $at -6 200 250 2200
    crackle $((at + 50)) -12 50 400 900 5000 7
done
scatter knock 4 1520 1850 -17 -25 560 760
mix -5 near overdrive 10 0
