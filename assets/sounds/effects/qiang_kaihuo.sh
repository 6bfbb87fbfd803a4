# A pistol: one sharp report, the slide, and the case landing.
shot 0 0 210 230
clack 65 -17 2100
ping 370 -29 4700
ping 460 -34 4900
mix -3 outdoors overdrive 8 0
