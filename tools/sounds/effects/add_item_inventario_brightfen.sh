# An item found: a plucked run up an A major chord with a sparkle on top.
length_ms=700
part p1 0.07 pluck A5
part p2 0.07 pluck C#6
part p3 0.07 pluck E6
part p4 0.49 pluck A6 fade p 0 0.49 0.45
join run p1 p2 p3 p4
part sparkle 0.7 sine 3520-4400 sine amod 24 fade p 0.2 0.7 0.4 vol 0.15
mix effect run sparkle
shape effect reverb 25
