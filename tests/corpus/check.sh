#!/usr/bin/env bash
# Plays the behaviour corpus and compares what it makes with the manifest.
#
#   tests/corpus/check.sh [--record] [--only REGEX] [--jobs N] [BUILD_DIR]
#   tests/corpus/check.sh --list
#
# Each run of runs.txt plays its script on BUILD_DIR/swirlywoo2 (default
# build/test) in a folder of its own, BUILD_DIR/corpus/RUN; the SHA-256 of
# every screenshot, the stored registry file, the WAVE output and the log
# (with the exit status) is compared with manifest.txt. --only takes the
# runs whose names match REGEX, with every run of their chains (a run that
# starts from another's registry, and that other). --record writes their
# lines of the manifest instead of comparing them. A run with a difference
# keeps its whole folder; the others lose their WAVE file. --list prints
# the first run of each chain, one a line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manifest=$here/manifest.txt
usage="usage: $0 [--record] [--only REGEX] [--jobs N] [BUILD_DIR] | --list"

record=0
list_only=0
only=.
jobs=$(nproc)
build=
chain=
while [ $# -gt 0 ]; do
  case $1 in
    --record) record=1 ;;
    --list) list_only=1 ;;
    --only | --jobs)
      [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
      [ "$1" = --only ] && only=$2 || jobs=$2
      shift ;;
    --chain) chain=$2 runs_file=$3 build=$4; shift 3 ;; # the worker, below
    -*) echo "$usage" >&2; exit 2 ;;
    *) build=$1 ;;
  esac
  shift
done

# Plays one run in a fresh folder: NAME SCRIPT SIZE START REGISTRY.
play() {
  local name=$1 script=$2 size=$3 start=$4 registry=$5 page=portrait scale=1 language=0
  case $size in
    480x640) scale=2 ;;
    320x240) page=landscape ;;
  esac
  case $name in
    *-el-*) language=1 ;; *-de-*) language=2 ;; *-it-*) language=3 ;;
    *-fr-*) language=4 ;; *-es-*) language=5 ;; *-pt-*) language=6 ;;
  esac
  local dir=$out/$name status=0
  rm -rf "$dir"
  mkdir -p "$dir"
  awk -v points="$here/points.txt" -v page=$page -v scale=$scale -v language=$language \
    -f "$here/expand.awk" "$here/$script" >"$dir/run.script"
  case $registry in
    fresh) ;;
    @*) cp "$out/${registry#@}/registry.reg" "$dir/" 2>/dev/null || true ;;
    *) cp "$here/$registry" "$dir/registry.reg" ;;
  esac
  (cd "$dir" && "$program" --script run.script --screen "$size" --registry registry.reg \
    --audio-out sound.wav --start-tick "$start" >stdout.txt 2>log.txt) || status=$?
  echo "exit status $status" >>"$dir/log.txt"
}

# Every run of runs.txt with {size} and {lang} spelt out:
# NAME SCRIPT SIZE START REGISTRY.
all_runs() {
  sed 's/#.*//' "$here/runs.txt" | awk 'NF == 4 {
    split("en el de it fr es pt", langs, " ")
    for (s = 1; s <= split("240x320 480x640 320x240", sizes, " "); s++)
      for (l = 1; l <= 7; l++) {
        line = $1 " " $2 " " sizes[s] " " $3 " " $4
        gsub(/\{size\}/, sizes[s], line)
        gsub(/\{lang\}/, langs[l], line)
        if (!(line in seen)) { seen[line] = 1; print line }
      }
  }'
}

# The runs whose names match REGEX, with every run of their chains.
chosen_runs() {
  all_runs | awk -v only="$1" '
    { line[NR] = $0; name[NR] = $1; from[$1] = $5; if ($1 ~ only) keep[$1] = 1 }
    END {
      do {
        grew = 0
        for (i = 1; i <= NR; i++) {
          r = name[i]; f = substr(from[r], 2)
          if (from[r] !~ /^@/) continue
          if ((r in keep) != (f in keep)) { keep[r] = 1; keep[f] = 1; grew = 1 }
        }
      } while (grew)
      for (i = 1; i <= NR; i++) if (name[i] in keep) print line[i]
    }'
}

if [ $list_only = 1 ]; then
  all_runs | awk '$5 !~ /^@/ { print $1 }'
  exit 0
fi

build=$(cd "${build:-$here/../../build/test}" && pwd)
program=$build/swirlywoo2
out=$build/corpus

# The worker: plays the first run of a chain, then the runs that start from
# its registry.
if [ -n "$chain" ]; then
  next=("$chain")
  while [ ${#next[@]} -gt 0 ]; do
    run=${next[0]}
    next=("${next[@]:1}")
    play $(awk -v run="$run" '$1 == run' "$runs_file")
    next+=($(awk -v from="@$run" '$5 == from { print $1 }' "$runs_file"))
  done
  exit 0
fi

if [ ! -x "$program" ]; then
  echo "corpus: no program at $program" >&2
  exit 2
fi
mkdir -p "$out"
runs_file=$(mktemp "$out/runs.XXXXXX")
trap 'rm -f "$runs_file" "$runs_file".*' EXIT
chosen_runs "$only" >"$runs_file"
if [ ! -s "$runs_file" ]; then
  echo "corpus: no run matches $only" >&2
  exit 2
fi
runs=$(cut -d' ' -f1 "$runs_file")

# The chains side by side, the 480x640 ones (the longest) first.
awk '$5 !~ /^@/ { print ($3 == "480x640" ? 0 : 1), $1 }' "$runs_file" | sort -s -k1,1 |
  cut -d' ' -f2 | xargs -P "$jobs" -I{} bash "$0" --chain {} "$runs_file" "$build"

(cd "$out" && for run in $runs; do find "$run" -type f ! -name run.script; done | sort |
  xargs sha256sum) >"$runs_file.made"
# The manifest's lines of the chosen runs (with "in"), or of the other runs
# of runs.txt.
manifest_lines() {
  grep -v '^#' "$manifest" 2>/dev/null | awk -v runs="$runs" -v known="$(all_runs | cut -d' ' -f1)" \
    -v want="$1" '
    BEGIN {
      n = split(runs, r, "\n"); for (i = 1; i <= n; i++) chosen[r[i]] = 1
      n = split(known, r, "\n"); for (i = 1; i <= n; i++) exists[r[i]] = 1
    }
    { split($2, p, "/"); if (p[1] in exists && (p[1] in chosen) == (want == "in")) print }' || true
}

if [ $record = 1 ]; then
  manifest_lines out >"$runs_file.others"
  {
    echo "# SHA-256 of every output of the corpus runs, written by tests/corpus/check.sh --record"
    sort -k2 "$runs_file.others" "$runs_file.made"
  } >"$manifest"
  for run in $runs; do rm -f "$out/$run/sound.wav"; done
  echo "corpus: recorded $(wc -l <"$runs_file.made") files of $(wc -w <<<"$runs") runs in $manifest"
  exit 0
fi

manifest_lines in >"$runs_file.kept"
report=$(awk '
  FILENAME == ARGV[1] { want[$2] = $1; next }
  { made[$2] = $1 }
  END {
    for (f in want) if (!(f in made)) print "missing", f
    for (f in made) if (!(f in want)) print "new", f; else if (made[f] != want[f]) print "differs", f
  }' "$runs_file.kept" "$runs_file.made" | sort -k2)
for run in $runs; do
  awk -v run="$run/" 'index($2, run) == 1 { found = 1 } END { exit !found }' <<<"$report" ||
    rm -rf "${out:?}/$run"
done
if [ -n "$report" ]; then
  # One line per run and kind of difference, naming at most eight files.
  awk '{ split($2, p, "/"); key = p[1] ": " $1; n[key]++
         if (n[key] <= 8) files[key] = files[key] " " p[2] }
       END { for (k in n) print "corpus: " k files[k] (n[k] > 8 ? " and " n[k] - 8 " more" : "") }' \
    <<<"$report" | sort
  echo "corpus: $(wc -l <<<"$report") of $(wc -l <"$runs_file.made") files differ from" \
    "$manifest; the outputs of those runs are kept in $out"
  exit 1
fi
echo "corpus: all $(wc -l <"$runs_file.made") files of $(wc -w <<<"$runs") runs match"
