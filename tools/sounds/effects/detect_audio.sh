# The audio probe: a tenth of a second of near silence (a faint low tone far below hearing level).
length_ms=100
part effect 0.1 sine 200 fade q 0.02 0.1 0.02 vol 0.001
quiet=1
