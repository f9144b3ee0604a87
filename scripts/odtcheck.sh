#!/usr/bin/env bash
# Reads every page of every document, exported on the varied full fixture as
# the document page exports it, with LibreOffice, and checks that a reader
# prints it as the program's own PDF: as many sheets, turned texts turned,
# rows kept on one page, and no word broken where the PDF keeps it whole. Not part of the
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
# 4. Every turned text (a cell written from the bottom up), such as "Dane
#    prowadzącego działalność w zakresie recyklingu" on the recycling
#    certificates, must read turned in LibreOffice's PDF: each of its words
#    stands there upright (taller than wide, pdftotext -bbox).
# 5. LibreOffice's PDF of a page has as many sheets as the program's PDF.
# 6. Every table row of the ODT is kept on one page (fo:keep-together), as
#    the program's page keeps it; a word LibreOffice breaks at a page's end is
#    compared as any other line end (step 3).
# 7. No sheet of LibreOffice's PDF but the last ends with a group's band (a
#    row whose first paragraph keeps with the next, as the ODT writes a row of
#    keep-with-next="1", a day or a holder of a list), as none of the
#    program's does: LibreOffice keeps it with its row as the ODT's settings
#    ask (TableRowKeep).
# Whether the ODT marks as header rows every row the page repeats atop a
# table's later sheets is checked in the suite (tst_alldocumentexports).
#
# Prints the figures: pages, sheets of both PDFs, words, line ends and
# breaks compared, turned texts, rows, bands. Exits 1 on any fault.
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

def sheet_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))

def upright_words(pdf):
    """The words of a PDF that stand upright (taller than wide), as pdftotext -bbox gives them."""
    text = subprocess.run(["pdftotext", "-bbox", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True).stdout
    found = set()
    for x0, y0, x1, y1, word in re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                                           r'yMax="([\d.]+)">([^<]*)</word>', text):
        if float(y1) - float(y0) > float(x1) - float(x0):
            found.add(html.unescape(word).translate(invisible))
    return found

def sheet_ends(pdf, count):
    """The last line of every sheet of a PDF but the last, without the page number, its spaces taken out."""
    ends = []
    for sheet in range(1, count):
        text = subprocess.run(["pdftotext", "-f", str(sheet), "-l", str(sheet), "-raw", "-enc", "UTF-8", pdf, "-"],
                              capture_output=True, text=True).stdout
        lines = [line for line in text.translate(invisible).splitlines()
                 if line.strip() and not re.fullmatch(r"\s*Strona \d+\s*", line)]
        ends.append("".join(lines[-1].split()) if lines else "")
    return ends

pages = sheets = pdf_sheets = word_count = ends_total = lo_breaks_total = same_total = 0
bands_total = band_sheets = 0
rows_total = rows_kept = 0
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
    lo_sheets = sheet_count(lo_pdf)
    own_sheets = sheet_count(os.path.join(folder, "export", name + ".pdf"))
    sheets += lo_sheets
    pdf_sheets += own_sheets
    if lo_sheets != own_sheets:
        wrong.append(f"{label}: LibreOffice prints {lo_sheets} sheets, the program {own_sheets}")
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
    # Every turned text (a paragraph in a cell written from the bottom up) reads turned in
    # LibreOffice's PDF: each of its words upright there.
    content = zipfile.ZipFile(odt).read("content.xml").decode("utf-8")
    turned_styles = set(re.findall(r'<style:style style:name="([^"]+)" style:family="table-cell">'
                                   r'<style:table-cell-properties [^>]*loext:writing-mode="bt-lr"', content))
    upright = None
    for style, inner in re.findall(r'<table:table-cell table:style-name="([^"]+)"[^>]*>(.*?)</table:table-cell>', content):
        if style not in turned_styles:
            continue
        turned = " ".join(html.unescape(re.sub(r"<[^>]+>", " ", inner)).translate(invisible).split())
        if not turned:
            continue
        turned_seen += 1
        if upright is None:
            upright = upright_words(lo_pdf)
        missing = [word for word in turned.split() if len(word) > 1 and word not in upright]
        if missing:
            wrong.append(f"{label}: the turned text \"{turned}\" does not read turned in LibreOffice's PDF "
                         f"({' '.join(missing[:5])})")
        else:
            turned_whole += 1
    # Every row kept on one page.
    kept_styles = set(re.findall(r'<style:style style:name="([^"]+)" style:family="table-row">'
                                 r'<style:table-row-properties [^>]*fo:keep-together="always"', content))
    for style in re.findall(r'<table:table-row(?: table:style-name="([^"]*)")?', content):
        rows_total += 1
        if style in kept_styles:
            rows_kept += 1
        else:
            wrong.append(f"{label}: a table row LibreOffice may divide over pages")
            break

    # No sheet ends with a group's band.
    kept = set(re.findall(r'<style:style style:name="([^"]+)" style:family="paragraph">'
                          r'<style:paragraph-properties [^>]*fo:keep-with-next="always"', content))
    bands = set()
    for style, inner in re.findall(r'<text:p text:style-name="([^"]+)">(.*?)</text:p>', content):
        if style in kept:
            bands.add("".join(html.unescape(re.sub(r"<[^>]+>", " ", inner)).translate(invisible).split()))
    bands.discard("")
    bands_total += len(bands)
    if bands and lo_sheets > 1:
        for sheet, end in enumerate(sheet_ends(lo_pdf, lo_sheets), 1):
            band_sheets += 1
            if len(end) >= 4 and any(band.endswith(end) for band in bands):
                wrong.append(f"{label}: LibreOffice ends sheet {sheet} with the band \"{end}\"")

with open(os.path.join(folder, "breaks.txt"), "w", encoding="utf-8") as out:
    out.write("\n".join(wrong) + ("\n" if wrong else ""))
print(f"pages {pages} (documents {len(titles)}), sheets: the program's {pdf_sheets}, LibreOffice's {sheets}; "
      f"words {word_count}")
print(f"line ends compared {ends_total}; words broken by LibreOffice {lo_breaks_total}, "
      f"{same_total} where the PDF breaks them, {lo_breaks_total - same_total} elsewhere")
print(f"turned texts {turned_seen}, read turned {turned_whole}; table rows {rows_total}, kept on one page {rows_kept}")
print(f"group bands {bands_total}, sheet ends of pages with bands {band_sheets}")
print(f"faults {len(wrong)}" + (f" (listed in {folder}/breaks.txt)" if wrong else ""))
sys.exit(1 if wrong else 0)
EOF
