# The win: a brassy fanfare, C E G C climbing, then the C major chord held and fading out.
length_ms=3000
brass() { part "$1" "$2" sawtooth "$3" sawtooth "$(awk "BEGIN{print $3*1.004}")" lowpass 2400 fade p 0.01 "$2" "$4"; }
brass n1 0.18 523.25 0.05
brass n2 0.18 659.25 0.05
brass n3 0.18 783.99 0.05
brass n4 0.36 1046.5 0.1
join run n1 n2 n3 n4
part c 1.9 sawtooth 261.63 lowpass 2000 fade p 0.02 1.9 1.5
part e 1.9 sawtooth 329.63 lowpass 2000 fade p 0.02 1.9 1.5
part g 1.9 sawtooth 392 lowpass 2000 fade p 0.02 1.9 1.5
part top 1.9 sine 1046.5 sine fmod 6 fade p 0.02 1.9 1.6 vol 0.6
mix chord c e g top
join effect run chord
shape effect pad 0 0.3 reverb 40
