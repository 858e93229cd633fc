# A cartoon surprise: a slide whistle shooting up with a wobble, then a bright twang.
length_ms=900
part whistle 0.5 sine 450-1700 sine fmod 11 fade q 0.03 0.5 0.05
part twang 0.4 triangle 1760 sine fmod 22 fade p 0.004 0.4 0.38
part ring 0.4 sine 2637 fade p 0.004 0.4 0.3 vol 0.3
mix twangring twang ring
join effect whistle twangring
shape effect reverb 20
