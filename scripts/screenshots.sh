#!/usr/bin/env bash
# Takes a picture of each window of the desktop program under a virtual X
# server, into docs/screenshots/ (or the folder given), for the README.
#   scripts/screenshots.sh [folder]
# Uses the data in build/bin/data; without Kalvio.mph there, it writes a
# small demonstration file of interface texts of its own into a temporary
# folder, so that the captions show.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PARLENTO_BUILD_DIR:-$here/build}
out=${1:-$here/docs/screenshots}

cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j3 --target parlento >/dev/null

data="$build/bin/data"
if [ ! -f "$data/Kalvio.mph" ]; then
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  # Slot number, English text, Finnish text.
  slots=(
    "1|File|Tiedosto" "2|Edit|Muokkaa" "12|Exit|Lopeta" "17|Cut|Leikkaa" "18|Copy|Kopioi"
    "19|Paste|Liitä" "20|-|-" "21|Select all|Valitse kaikki" "24|Direction|Käännössuunta"
    "70|Exit the program?|Lopetetaanko ohjelma?"
    "71|Empty one of the two boxes before translating.|Tyhjennä toinen ruutu ennen kääntämistä."
    "77|Noun|Substantiivi" "78|Verb|Verbi" "79|Adjective|Adjektiivi" "80|Other|Muu"
    "82|Interrupt the translation?|Keskeytetäänkö käännös?"
    "123|Find next|Etsi seuraava" "124|Replace|Korvaa" "125|Replace all|Korvaa kaikki"
    "195|Words not recognised|Tunnistamattomat sanat" "410|FINNISH|SUOMI" "414|ENGLISH|ENGLANTI"
    "435|Clear|Tyhjennä" "436|Print|Tulosta" "437|Find|Etsi" "438|Help|Ohje" "439|Translate|Käännä"
    "440|Dictionary|Sanakirja" "441|My words|Omat sanat" "442|Print|Tulosta" "443|Clear|Tyhjennä"
  )
  block() {  # column 2 (English) or 3 (Finnish)
    local col=$1 n=1 entry
    for entry in "${slots[@]}"; do
      IFS='|' read -r slot en fi <<<"$entry"
      while [ "$n" -lt "$slot" ]; do printf '\r\n'; n=$((n + 1)); done
      if [ "$col" = 2 ]; then printf '%s\r\n' "$en"; else printf '%s\r\n' "$fi"; fi
      n=$((n + 1))
    done
    printf 'xxxxx\r\n'
  }
  {
    printf 'xxxxx\r\nhouse (home, dwelling, residence) antonyms: none\r\nzzzzz\r\n'
    block 2
    block 3
    printf 'Parlento translates Finnish into English and English into Finnish.\r\n\r\n'
    printf 'Type or paste your text into one box and press Ctrl+T.\r\nxxxxx\r\n'
    printf 'Parlento kääntää suomea englanniksi ja englantia suomeksi.\r\n\r\n'
    printf 'Kirjoita tai liitä teksti toiseen ruutuun ja paina Ctrl+T.\r\n'
  } | iconv -f UTF-8 -t CP1252 >"$data/Kalvio.mph"
fi

mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/parlento" --data "$data" --screenshot "$out"
echo "Screenshots in $out:"
ls "$out"
