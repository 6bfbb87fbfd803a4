# A task is done: the same call, answered in the major with bells on top.
phrase 0 0 46 'D A d e [d^fa]6'
phrase 0 -6 60 '[A,E]4 [DA^F]7'
phrase 400 -9 9 "d' a'4"
phrase 400 -7 116 'D,4'
mix -6 dry
