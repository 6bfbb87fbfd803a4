# Taking everything: odds and ends tumble into the pack, which drops shut.
swell 0 -10 100 300 500 3800 tremolo 19 55
scatter knock 6 20 310 -5 -3 380 820
scatter ping 5 90 380 -13 -15 2500 3600
tone 400 0 170 170 80
burst 400 -6 130 150 1300
phrase 380 -7 12 '[ca]2'
mix -7 dry
