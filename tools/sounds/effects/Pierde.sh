# A loss: the sad trombone, three notes stepping down and a last long one wobbling away.
length_ms=1500
bone() { part "$1" "$2" sawtooth "$3" sine amod 3.3 lowpass 1100 fade p 0.03 "$2" "$4"; }
bone w1 0.3 293.66 0.06
bone w2 0.3 277.18 0.06
bone w3 0.3 261.63 0.06
part w4 0.6 sawtooth 246.94 sine fmod 5.5 lowpass 1000 fade p 0.03 0.6 0.45
join effect w1 w2 w3 w4
shape effect reverb 25
