# Eating: one crisp bite, then three chews with the mouth closed.
knock 0 -9 520
crackle 0 0 12 190 900 7000 45
for chew in 1 2 3; do
    crackle $((chew * 260 + 40)) $((-2 - chew * 3)) 35 150 350 $((4200 - chew * 800)) 40
    tone $((chew * 260 + 50)) $((-11 - chew)) 130 170 105 sine fade h 0.015
done
mix -7 near
