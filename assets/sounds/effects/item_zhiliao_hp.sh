# First aid: a bandage is torn off, and relief rises on a celesta over a warm chord.
crackle 0 -7 110 70 1200 6000 70
phrase 140 0 8 'G c e g3'
phrase 140 -9 11 '[CG]5'
whoosh 160 -27 300 400 3000 7000
mix -9 dry
