# A fire bomb: the bottle bursts into shards, then the fuel catches and burns.
knock 0 -5 780
burst 4 0 210 2500 12000
scatter ping 14 5 380 -5 -19 3900 5600
whoosh 130 -4 230 520 160 620
swell 180 -3 220 1300 60 700 tremolo 11 40
crackle 350 -9 250 1200 1200 7000 3
mix -3 near
