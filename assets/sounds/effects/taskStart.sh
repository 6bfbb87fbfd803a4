# A task begins: a drum, and a plucked call that ends on a question.
phrase 0 -5 116 'D,4'
phrase 0 0 46 'D A d [Ae]5'
phrase 100 -8 60 'A,2 [DA]5'
mix -7 dry
