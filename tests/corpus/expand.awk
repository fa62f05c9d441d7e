# Expands a corpus script template into a device script for one screen.
#   awk -v points=points.txt -v page=portrait|landscape -v scale=1|2 \
#       -v language=0..6 -f expand.awk TEMPLATE
# In the template:
#   portrait: LINE / landscape: LINE   the line only on that page
#   {L}                                the language number
#   @NAME                              the point NAME of points.txt, in pixels
#   @board:R:C                         the middle of board cell (R, C)
# A point that is not on the page stops the expansion with an error, so a
# misspelt name never turns into a press somewhere else.
BEGIN {
  column = page == "landscape" ? 4 : 2
  while ((getline line < points) > 0) {
    sub(/#.*/, "", line)
    if (split(line, f, " ") < 5) continue
    x[f[1]] = f[column]
    y[f[1]] = f[column + 1]
  }
  close(points)
}

function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
  failed = 1
  exit 1
}

function pixels(name, dx, dy) {
  if (!(name in x) || x[name] == "-") fail("no point " name " on the " page " page")
  return ((x[name] + dx) * scale) " " ((y[name] + dy) * scale)
}

{
  if (match($0, /^(portrait|landscape): */)) {
    if (substr($0, 1, index($0, ":") - 1) != page) next
    $0 = substr($0, RLENGTH + 1)
  }
  gsub(/\{L\}/, language)
  out = ""
  rest = $0
  while (match(rest, /@[a-z0-9_]+(:[0-9]+:[0-9]+)?/)) {
    token = substr(rest, RSTART + 1, RLENGTH - 1)
    out = out substr(rest, 1, RSTART - 1)
    rest = substr(rest, RSTART + RLENGTH)
    if (split(token, cell, ":") == 3) {
      if (cell[1] != "board" || cell[2] > 5 || cell[3] > 5) fail("no cell " token)
      out = out pixels("board", 30 * cell[3], 30 * cell[2])
    } else {
      out = out pixels(token, 0, 0)
    }
  }
  print out rest
}

END { if (failed) exit 1 }
