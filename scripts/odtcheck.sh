#!/usr/bin/env bash
# Reads every page of every document, exported on the varied full fixture as
# the document page exports it, with LibreOffice, and checks that a reader
# breaks no word where the program's own PDF keeps it whole. Not part of the
# suite: LibreOffice is a large install, so this is run by hand.
#
#   scripts/odtcheck.sh [BUILD_TREE [FOLDER]]    (defaults: build-tests, /tmp/odtcheck)
#
# 1. tst_alldocumentprints everyPageToReaders writes every page of every
#    document to FOLDER/export as NNN-PPP.pdf (the program's print) and
#    NNN-PPP.odt (its OpenDocument export), NNN.title naming the document.
# 2. LibreOffice (soffice --headless; Debian: libreoffice-writer-nogui)
#    converts each ODT to FOLDER/lo/NNN-PPP.pdf and .txt (VESTRANO_JOBS at
#    once, each with a profile of its own).
# 3. Both PDFs are read with pdftotext -raw. Where a line ends and the next
#    begins, the two fragments form a broken word when, joined (a trailing
#    hyphen taken off), they stand inside one word of the page's text
#    (LibreOffice's .txt, which has no line ends of the layout; soft hyphens,
#    zero-width spaces and word joiners removed), unless the text also has
#    them side by side as two words. Every word LibreOffice breaks must be
#    broken at the same place in the program's PDF of that page (the parts
#    either side of the break the same, or one part of the other where the
#    PDF divides the word more often); any other is listed in
#    FOLDER/breaks.txt and fails the check.
# 4. Every turned (rotated) text, such as "Dane prowadzącego działalność w
#    zakresie recyklingu" on the recycling certificates, must read whole in
#    LibreOffice's PDF.
#
# Prints the figures: pages, LibreOffice's sheets, words, line ends and
# breaks compared. Exits 1 when a break or a turned text is wrong.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build-tests}
folder=${2:-/tmp/odtcheck}
jobs=${VESTRANO_JOBS:-3}
for tool in soffice pdftotext pdfinfo python3; do
    command -v "$tool" >/dev/null || { echo "odtcheck: $tool is needed" >&2; exit 2; }
done
test=$(find "$tree" -type f -name tst_alldocumentprints -perm -u+x | head -n 1)
[ -n "$test" ] || { echo "odtcheck: no tst_alldocumentprints in $tree (build with -DVESTRANO_BUILD_TESTS=ON)" >&2; exit 2; }

rm -rf "$folder"
mkdir -p "$folder/export" "$folder/lo" "$folder/profiles"
echo "exporting every page of every document to $folder/export"
VESTRANO_EXPORT_FOLDER="$folder/export" QT_QPA_PLATFORM=offscreen "$test" everyPageToReaders >"$folder/export.log" 2>&1 ||
    { tail -n 20 "$folder/export.log"; exit 2; }

echo "converting $(ls "$folder/export"/*.odt | wc -l) ODTs with LibreOffice, $jobs at once"
convert() {
    local folder=$1 slot=$2
    shift 2
    local profile="file://$folder/profiles/$slot.profile"
    soffice --headless -env:UserInstallation="$profile" --convert-to pdf --outdir "$folder/lo" "$@" >/dev/null 2>&1
    soffice --headless -env:UserInstallation="$profile" --convert-to 'txt:Text (encoded):UTF8' --outdir "$folder/lo" "$@" >/dev/null 2>&1
}
export -f convert
ls "$folder/export"/*.odt | awk -v jobs="$jobs" '{ print > ("'"$folder"'/profiles/list" (NR % jobs)) }'
for list in "$folder"/profiles/list*; do
    xargs -a "$list" -d '\n' bash -c 'convert "$0" "$1" "${@:2}"' "$folder" "$(basename "$list")" &
done
wait

python3 - "$folder" <<'EOF'
import glob, html, os, re, subprocess, sys, zipfile

folder = sys.argv[1]
invisible = dict.fromkeys(map(ord, "\u00ad\u200b\u2060\ufeff"), None)
dashes = "-\u00ad\u2010\u2011"

def lines(pdf):
    text = subprocess.run(["pdftotext", "-raw", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True).stdout
    return [line.translate(invisible).split() for line in text.splitlines()]

def breaks(page_lines, words, text):
    """The words broken at a line end: (first part, second part)."""
    found = []
    ends = 0
    previous = None
    for line in page_lines:
        if not line:
            continue
        if previous:
            ends += 1
            first, second = previous[-1], line[0]
            # Two words that also stand side by side in the text are taken as two words.
            if f" {first} {second} " not in text:
                # A part between two breaks ends with its hyphen too.
                candidates = [(part, after) for part in (first, first.rstrip(dashes))
                              for after in (second, second.rstrip(dashes)) if part and after]
                for part, after in candidates:
                    if part + after in words:
                        found.append((part, after))
                        break
        previous = line
    return found, ends

pages = sheets = word_count = ends_total = lo_breaks_total = same_total = 0
wrong = []
turned_seen = turned_whole = 0
titles = {}
for title in glob.glob(os.path.join(folder, "export", "*.title")):
    titles[os.path.basename(title)[:3]] = open(title, encoding="utf-8").read().strip()
for odt in sorted(glob.glob(os.path.join(folder, "export", "*.odt"))):
    name = os.path.basename(odt)[:-4]
    lo_pdf = os.path.join(folder, "lo", name + ".pdf")
    lo_txt = os.path.join(folder, "lo", name + ".txt")
    label = f"{name} {titles.get(name[:3], '')}"
    pages += 1
    if not os.path.exists(lo_pdf) or not os.path.exists(lo_txt):
        wrong.append(f"{label}: LibreOffice did not convert it")
        continue
    info = subprocess.run(["pdfinfo", lo_pdf], capture_output=True, text=True).stdout
    sheets += int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    text = open(lo_txt, encoding="utf-8-sig").read().translate(invisible)
    tokens = text.split()
    word_count += len(tokens)
    # Each word on a line of its own, so that a joined pair is found only inside one word.
    words = "\n" + "\n".join(tokens) + "\n"
    lo_lines = lines(lo_pdf)
    spaced = " " + " ".join(tokens) + " "
    lo, ends = breaks(lo_lines, words, spaced)
    pdf, _ = breaks(lines(os.path.join(folder, "export", name + ".pdf")), words, spaced)
    ends_total += ends
    lo_breaks_total += len(lo)
    # The same place: of the parts before, one ends the other, of the parts after, one starts
    # the other (a word the PDF divides twice may be divided once, at one of its places).
    for pair in lo:
        if any((pair[0].endswith(other[0]) or other[0].endswith(pair[0]))
               and (pair[1].startswith(other[1]) or other[1].startswith(pair[1])) for other in pdf):
            same_total += 1
        else:
            wrong.append(f"{label}: LibreOffice breaks {pair[0]}|{pair[1]}, the PDF does not")
    # Every turned text (a paragraph style turned by 90 degrees) reads whole in LibreOffice's PDF.
    content = zipfile.ZipFile(odt).read("content.xml").decode("utf-8")
    turned_styles = set(re.findall(r'<style:style style:name="([^"]+)" style:family="paragraph">'
                                   r'(?:(?!</style:style>).)*style:text-rotation-angle="90"', content))
    lo_text = " ".join(" ".join(line) for line in lo_lines)
    for style, inner in re.findall(r'<text:p text:style-name="([^"]+)">(.*?)</text:p>', content):
        if style not in turned_styles:
            continue
        turned = " ".join(html.unescape(re.sub(r"<[^>]+>", " ", inner)).translate(invisible).split())
        turned_seen += 1
        if turned in lo_text:
            turned_whole += 1
        else:
            wrong.append(f"{label}: the turned text \"{turned}\" does not read whole in LibreOffice's PDF")

with open(os.path.join(folder, "breaks.txt"), "w", encoding="utf-8") as out:
    out.write("\n".join(wrong) + ("\n" if wrong else ""))
print(f"pages {pages} (documents {len(titles)}), LibreOffice sheets {sheets}, words {word_count}")
print(f"line ends compared {ends_total}; words broken by LibreOffice {lo_breaks_total}, "
      f"{same_total} where the PDF breaks them, {lo_breaks_total - same_total} elsewhere")
print(f"turned texts {turned_seen}, read whole {turned_whole}")
print(f"faults {len(wrong)}" + (f" (listed in {folder}/breaks.txt)" if wrong else ""))
sys.exit(1 if wrong else 0)
EOF
