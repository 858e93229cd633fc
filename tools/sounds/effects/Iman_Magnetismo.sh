# A magnet charging: a low mains hum with a buzz that climbs and throbs, swelling in and dying out.
length_ms=1800
part hum 1.8 sawtooth 60 sine amod 9 vol 0.5 lowpass 700
part buzz 1.8 square 120-190 sine amod 17 vol 0.3 lowpass 1800
part crackle 1.8 whitenoise sine amod 23 bandpass 3000 1000h vol 0.06
mix effect hum buzz crackle
shape effect fade q 0.2 1.8 0.45
