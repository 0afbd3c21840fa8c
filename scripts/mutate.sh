#!/usr/bin/env bash
# Plants one small fault at a time in a source file, rebuilds the tests, runs
# them and lists the faults no test caught. A developer tool; CI never runs it.
#
#   scripts/mutate.sh FILE [GTEST_FILTER] [BUILD_DIR]
#
#   FILE          a source file of this tree (e.g. shell/right_panel.cpp)
#   GTEST_FILTER  which tests to run (default: all of them, "*")
#   BUILD_DIR     an already configured build dir of this tree (default: build)
#
# Settings, from the environment:
#   MUT_MAX=N       try at most N faults, a random sample (default: all)
#   MUT_SEED=S      the sample's seed (default 1), so a run can be repeated
#   MUT_LINES=A-B   only plant faults on lines A..B
#   MUT_KINDS=...   only these kinds, comma separated, of:
#                   cmp (== != < <= > >= swapped or made strict),
#                   logic (&& ||), const (a number moved by one),
#                   bool (true false), neg (an if/while condition negated),
#                   drop (a statement dropped)
#   MUT_TIMEOUT=SEC seconds one test run may take before it counts as caught
#                   (default: 3 x the clean run + 20)
#   MUT_TARGETS=... what to rebuild (default: skirmora_tests)
#   MUT_JOBS=N      build jobs (default 3)
#   MUT_FROM=FILE   only the faults listed in FILE, a list of survivors this
#                   script wrote before (matched by line text, so edits
#                   elsewhere in the file do not matter)
#   MUT_LIST=1      only list the faults it would plant, build nothing
#
# The file is put back as it was when the run ends, also on Ctrl-C; the build
# dir is then rebuilt from the restored file. Runs in different trees or build
# dirs do not meet; two runs on one build dir wait for each other.
set -uo pipefail

usage() { sed -n '2,30p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
[[ $# -ge 1 && $# -le 3 ]] || usage
[[ "$1" == -h || "$1" == --help ]] && usage

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SRC=$(realpath -e "$1" 2>/dev/null || realpath -e "$ROOT/$1" 2>/dev/null) || { echo "no such file: $1" >&2; exit 2; }
case "$SRC" in "$ROOT"/*) ;; *) echo "$SRC is not in $ROOT" >&2; exit 2 ;; esac
FILTER=${2:-*}
BUILD=${3:-build}
[[ "$BUILD" = /* ]] || BUILD="$ROOT/$BUILD"
[[ -f "$BUILD/CMakeCache.txt" ]] || { echo "$BUILD is not a configured build dir" >&2; exit 2; }
TARGETS=${MUT_TARGETS:-skirmora_tests}
JOBS=${MUT_JOBS:-3}
TESTBIN="$BUILD/skirmora_tests"
RUNDIR="$BUILD/run"
[[ -d "$RUNDIR" ]] || RUNDIR="$BUILD"
REL=${SRC#"$ROOT"/}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mutate.XXXXXX")
BACKUP="$WORK/original"

# ---- the mutant list: one mutated line per fault ----
python3 - "$SRC" "$WORK" "${MUT_MAX:-0}" "${MUT_SEED:-1}" "${MUT_LINES:-}" \
         "${MUT_KINDS:-cmp,logic,const,bool,neg,drop}" "${MUT_FROM:-}" <<'PY' || { rm -rf "$WORK"; exit 2; }
import random, re, sys
src, work, maxn, seed, lines, kinds, only = sys.argv[1:8]
maxn = int(maxn); kinds = set(kinds.split(','))
lo, hi = 1, 10**9
if lines:
    a, _, b = lines.partition('-')
    lo, hi = int(a), int(b or a)
text = open(src, encoding='utf-8').read().split('\n')

# Which characters are code (not a comment, string or character literal).
def code_masks(text):
    masks, in_block = [], False
    for line in text:
        m, i, n = [False] * len(line), 0, len(line)
        while i < n:
            if in_block:
                j = line.find('*/', i)
                if j < 0: i = n; continue
                i, in_block = j + 2, False; continue
            c = line[i]
            if line.startswith('//', i): break
            if line.startswith('/*', i): in_block = True; i += 2; continue
            if c in '"\'':
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == '\\' else 1
                i = j + 1; continue
            m[i] = True; i += 1
        masks.append(m)
    return masks
masks = code_masks(text)

def code(ln, a, b):
    return all(masks[ln][a:b])

mutants = []
def add(ln, kind, new):
    if kind in kinds and new != text[ln]:
        mutants.append((ln + 1, kind, new))

def swap(ln, pattern, repl, kind):
    line = text[ln]
    for mo in re.finditer(pattern, line):
        if code(ln, mo.start(), mo.end()):
            for r in repl(mo.group(0)):
                add(ln, kind, line[:mo.start()] + r + line[mo.end():])

CMP = {'==': ['!='], '!=': ['=='], '<=': ['<', '>'], '>=': ['>', '<'],
       '<': ['<=', '>='], '>': ['>=', '<=']}
for ln, line in enumerate(text):
    if not (lo <= ln + 1 <= hi): continue
    s = line.strip()
    if not s or s.startswith('#') or not any(masks[ln]): continue
    if re.match(r'(static_assert|template)\b', s): continue
    # Comparisons; < and > only with spaces round them, so templates stay.
    swap(ln, r'(?<![=!<>])(==|!=)(?!=)', lambda g: CMP[g], 'cmp')
    swap(ln, r'(?<= )(<=|>=|<|>)(?= )', lambda g: CMP[g], 'cmp')
    swap(ln, r'&&|\|\|', lambda g: ['||' if g == '&&' else '&&'], 'logic')
    swap(ln, r'\btrue\b|\bfalse\b', lambda g: ['false' if g == 'true' else 'true'], 'bool')
    # Numbers (not parts of names, floats or hex), moved by one either way.
    def moved(g):
        v = int(g.rstrip('uUlL')); suf = g[len(g.rstrip('uUlL')):]
        return [str(v + 1) + suf] + ([str(v - 1) + suf] if v > 0 else [])
    swap(ln, r'(?<![\w.])\d+[uUlL]*(?![\w.])', moved, 'const')
    # A condition negated: if (...) / while (...), the parenthesis closed on this line.
    for mo in re.finditer(r'\b(if|while)\s*\(', line):
        if not code(ln, mo.start(), mo.end()): continue
        depth, j = 1, mo.end()
        while j < len(line) and depth:
            if masks[ln][j]:
                depth += {'(': 1, ')': -1}.get(line[j], 0)
            j += 1
        if depth == 0:
            inner = line[mo.end():j - 1]
            add(ln, 'neg', line[:mo.end()] + '!(' + inner + ')' + line[j - 1:])
    # A whole statement on its own line dropped.
    prev = ''
    for k in range(ln - 1, -1, -1):
        p = ''.join(c for c, m in zip(text[k], masks[k]) if m).strip()
        if p: prev = p; break
    cs = ''.join(c for c, m in zip(line, masks[ln]) if m).strip()
    decl = re.match(r'[\w:<>,*&\s]+\s+[*&]?\w+\s*(=|;|\{|\[|\()', cs)
    if (cs.endswith(';') and prev[-1:] in (';', '{', '}', ':') and not decl
            and cs.count('(') == cs.count(')') and cs.count('{') == cs.count('}')
            and not re.match(r'(return|case|default|using|namespace|typedef)\b', cs)):
        add(ln, 'drop', line[:len(line) - len(line.lstrip())] + ';')

if only:
    rows, wanted = open(only, encoding='utf-8').read().split('\n'), set()
    for a, b in zip(rows, rows[1:]):
        if a.startswith('   - ') and b.startswith('   + '):
            wanted.add((a[5:].strip(), b[5:].strip()))
    mutants = [m for m in mutants if (text[m[0] - 1].strip(), m[2].strip()) in wanted]
if maxn and len(mutants) > maxn:
    mutants = sorted(random.Random(seed).sample(mutants, maxn))
with open(work + '/index', 'w') as idx:
    for n, (ln, kind, new) in enumerate(mutants):
        with open('%s/m%d' % (work, n), 'w', encoding='utf-8') as f:
            f.write(new + '\n')
        idx.write('%d %d %s\n' % (n, ln, kind))
PY

TOTAL=$(wc -l < "$WORK/index")
if [[ "${MUT_LIST:-0}" == 1 ]]; then
  while read -r n ln kind; do
    printf '%s:%d [%s]\n   - %s\n   + %s\n' "$REL" "$ln" "$kind" "$(sed -n "${ln}p" "$SRC")" "$(cat "$WORK/m$n")"
  done < "$WORK/index"
  echo "$TOTAL faults"
  rm -rf "$WORK"; exit 0
fi

# One run per build dir at a time.
exec 9>"$BUILD/.mutate.lock"
flock -n 9 || { echo "waiting for another mutate run on $BUILD ..."; flock 9; }

cp -p "$SRC" "$BACKUP"
RESTORED=0
restore() {
  [[ $RESTORED == 1 ]] && return
  # Copy back with a fresh time stamp so the next build recompiles it.
  cat "$BACKUP" > "$SRC" && touch "$SRC" && RESTORED=1
}
finish() {
  restore
  echo "rebuilding $TARGETS from the restored $REL ..."
  cmake --build "$BUILD" --target $TARGETS -j"$JOBS" >/dev/null 2>&1 || echo "warning: the rebuild failed"
  rm -rf "$WORK"
}
trap 'echo; echo "interrupted: $REL restored; the next build recompiles it"; restore; rm -rf "$WORK"; exit 130' INT TERM HUP
trap 'restore' EXIT

build() { cmake --build "$BUILD" --target $TARGETS -j"$JOBS" >"$WORK/build.log" 2>&1; }
runtests() {
  (cd "$RUNDIR" && SDL_VIDEODRIVER=dummy timeout --kill-after=5 "$1" "$TESTBIN" \
     --gtest_filter="$FILTER" --gtest_fail_fast --gtest_brief=1 >"$WORK/test.log" 2>&1)
}

echo "== $REL: $TOTAL faults, tests '$FILTER', build dir $BUILD"
build || { echo "the clean tree does not build, see:"; tail -20 "$WORK/build.log"; exit 1; }
t0=$(date +%s)
runtests 3600 || { echo "the clean tree fails its tests, see:"; tail -30 "$WORK/test.log"; exit 1; }
clean=$(( $(date +%s) - t0 ))
TIMEOUT=${MUT_TIMEOUT:-$(( clean * 3 + 20 ))}
echo "clean run ${clean}s, timeout ${TIMEOUT}s"

caught=0; survived=0; nobuild=0; hung=0; i=0
REPORT="$WORK/survivors"; : > "$REPORT"
while read -r n ln kind; do
  i=$((i + 1))
  awk -v ln="$ln" -v f="$WORK/m$n" 'NR == ln { while ((getline l < f) > 0) print l; next } 1' \
      "$BACKUP" > "$SRC"
  if ! build; then
    nobuild=$((nobuild + 1)); verdict="no build"
  else
    runtests "$TIMEOUT"; rc=$?
    if [[ $rc == 0 ]]; then
      survived=$((survived + 1)); verdict="SURVIVED"
      printf '%s:%d [%s]\n   - %s\n   + %s\n' "$REL" "$ln" "$kind" \
        "$(sed -n "${ln}p" "$BACKUP")" "$(cat "$WORK/m$n")" >> "$REPORT"
    elif [[ $rc == 124 || $rc == 137 ]]; then
      caught=$((caught + 1)); hung=$((hung + 1)); verdict="caught (hung)"
    else
      caught=$((caught + 1)); verdict="caught"
    fi
  fi
  printf '[%d/%d] line %d %s: %s\n' "$i" "$TOTAL" "$ln" "$kind" "$verdict"
done < "$WORK/index"

restore
echo
echo "== $REL: planted $TOTAL, built $((TOTAL - nobuild)), caught $caught ($hung by the timeout), survived $survived, did not build $nobuild"
if [[ -s "$REPORT" ]]; then
  echo "faults no test caught:"
  cat "$REPORT"
  cp "$REPORT" "$BUILD/mutate-$(echo "$REL" | tr / _).txt"
fi
finish
trap - EXIT
[[ $survived == 0 ]]
