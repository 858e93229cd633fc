# A wrong move: two short low buzzes, the second lower.
length_ms=400
part b1 0.16 square 196 lowpass 1400 fade p 0.005 0.16 0.03
part gap 0.06 sine 0 vol 0
part b2 0.18 square 147 lowpass 1200 fade p 0.005 0.18 0.06
join effect b1 gap b2
