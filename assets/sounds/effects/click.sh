# A button: one soft tap on wood. It is heard all the time, so it is short and has no sparkle.
knock 0 0 640
tone 0 -7 45 280 200
mix -12 dry lowpass 3500
