# A panel closes: canvas falls and lands with a low pat.
whoosh 0 -6 60 80 1900 480
knock 115 0 290
burst 115 -7 80 120 900
mix -11 near
