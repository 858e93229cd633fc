# An item found: a clear three-note chime climbing C E G, the last ringing on.
length_ms=700
chime() { part "$1" "$2" sine "$3" fade p 0.003 "$2" "$4"; part "$1o" "$2" sine "$(awk "BEGIN{print $3*2}")" fade p 0.003 "$2" "$4" vol 0.25; mix "$1c" "$1" "$1o"; }
chime a 0.1 1046.5 0.08
chime b 0.1 1318.5 0.08
chime c 0.5 1568 0.48
join effect ac bc cc
shape effect reverb 30
