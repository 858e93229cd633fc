# A fright: shrieking string stabs, high and falling a little each time, in a hard rhythm.
length_ms=2500
for n in 1 2 3 4 5 6; do
  hz=$((1900 - n * 70))
  part stab$n 0.26 sawtooth $hz-$((hz - 60)) sine fmod 7 vol 0.5 highpass 700 fade p 0.005 0.26 0.12
  part gap$n 0.14 sine 0 vol 0
done
join effect stab1 gap1 stab2 gap2 stab3 gap3 stab4 gap4 stab5 gap5 stab6 gap6
shape effect pad 0 0.1 reverb 30
