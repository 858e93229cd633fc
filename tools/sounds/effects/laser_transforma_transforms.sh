# A transformation ray: a buzzing square climbing through a phaser, a shimmer falling against it.
length_ms=1400
part ray 1.4 square 180-1900 sine amod 31 vol 0.4 lowpass 4000
part shimmer 1.4 sine 3200-900 sine fmod 13 vol 0.35
mix effect ray shimmer
shape effect phaser 0.8 0.74 3 0.4 0.5 -t echo 0.8 0.7 60 0.3 fade q 0.05 1.4 0.35
