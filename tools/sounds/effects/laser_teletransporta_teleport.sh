# A teleport: six quick rising sweeps that speed up, through a flanger, with an echo trailing off.
length_ms=1200
part s1 0.24 sine 300-2600 fade p 0.01 0.24 0.05
part s2 0.2 sine 400-2900 fade p 0.01 0.2 0.05
part s3 0.18 sine 500-3200 fade p 0.01 0.18 0.05
part s4 0.16 sine 600-3500 fade p 0.01 0.16 0.04
part s5 0.14 sine 700-3800 fade p 0.01 0.14 0.04
part s6 0.28 sine 800-4200 fade p 0.01 0.28 0.2
join effect s1 s2 s3 s4 s5 s6
shape effect flanger 2 4 0 71 1.5 echo 0.8 0.6 90 0.35 fade q 0.01 1.2 0.2
