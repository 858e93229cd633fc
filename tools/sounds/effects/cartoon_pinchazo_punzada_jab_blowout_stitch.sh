# A jab that blows something out: a sharp pop, then the air hissing away under a falling whistle.
length_ms=600
part pop 0.05 brownnoise fade p 0 0.05 0.045
part hiss 0.55 pinknoise bandpass 2500 1500h fade p 0.02 0.55 0.4 vol 0.45
part whistle 0.55 sine 1500-250 fade p 0.02 0.55 0.35 vol 0.5
mix air hiss whistle
join effect pop air
